// The text input field, and the delegate that it consults about every change.
#pragma once

#include "input/TextInput.h"
#include "ui/text/MarkupLabel.h"

class MarkupTextField;

/// Answering true refuses the keyboard's coming or going, says that the edit has been dealt with, or skips the drawing.
class MarkupTextFieldDelegate {
public:
    virtual bool onTextFieldAttachWithIME(MarkupTextField*) { return false; }
    virtual bool onTextFieldDetachWithIME(MarkupTextField*) { return false; }
    /// The Enter key arrives by itself, as "\n".
    virtual bool onTextFieldInsertText(MarkupTextField*, std::string_view /*text*/) { return false; }
    virtual bool onTextFieldDeleteBackward(MarkupTextField*, std::string_view /*lastCharacter*/) { return false; }
    virtual bool onDraw(MarkupTextField*) { return false; }

protected:
    MarkupTextFieldDelegate() = default;
    virtual ~MarkupTextFieldDelegate() = default;

private:
    friend class MarkupTextField;

    /// Lets a field that outlives its delegate find out.
    std::shared_ptr<MarkupTextFieldDelegate*> self_ = std::make_shared<MarkupTextFieldDelegate*>(this);
};

/// A field lets go of the keyboard when it leaves the scene.
class MarkupTextField : public MarkupLabel, public engine::TextInputDelegate {
public:
    static Ref<MarkupTextField> textFieldWithPlaceHolder(const std::string& placeholder, Size dimensions,
                                                         TextAlign alignment, std::string_view fontName, float size);
    static Ref<MarkupTextField> textFieldWithPlaceHolder(const std::string& placeholder, std::string_view fontName,
                                                         float size);

    bool initWithPlaceHolder(const std::string& placeholder, Size dimensions, TextAlign alignment,
                             std::string_view fontName, float size);
    bool initWithPlaceHolder(const std::string& placeholder, std::string_view fontName, float size);

    MarkupTextFieldDelegate* getDelegate() const;
    void setDelegate(MarkupTextFieldDelegate* delegate);

    /// The entered text: never the placeholder or the asterisks.
    void setString(const std::string& text) override;
    const std::string& getString() const override { return entered_; }
    std::string getContentText() const override { return entered_; }
    int getCharCount() const;

    /// The colour of entered text.
    void setColor(Color color) override { textColor_ = color; }

    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setColorSpaceHolder(Color color) { placeholderColor_ = color; }
    Color getColorSpaceHolder() const { return placeholderColor_; }

    /// Gives the field a fixed content size, in which its text is centred vertically; zero makes it fit its text again.
    void setBoxSize(Size size);
    /// The label reports the size of its text through this.
    void setContentSize(Size textSize) override;

    void setSecureTextEntry(bool secure);
    bool isSecureTextEntry() const { return secure_; }

    /// These also show and hide the on-screen keyboard.
    bool attachWithIME() override;
    bool detachWithIME() override;
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(std::string_view text) override;
    void deleteBackward() override;

    void onExit() override;
    void draw() override;

private:
    void showEntered();
    bool delegateInserts(std::string_view text);

    std::weak_ptr<MarkupTextFieldDelegate*> delegate_;
    std::string entered_;
    std::string placeholder_;
    Size boxSize_;
    Size textSize_;
    Color textColor_;
    Color placeholderColor_{127, 127, 127};
    bool secure_ = false;
};

/// Gives the keyboard to a field that the touch is on and answers true, or else takes it away. The field may be null.
bool focusIfTouched(MarkupTextField* field, const engine::Touch& touch);
