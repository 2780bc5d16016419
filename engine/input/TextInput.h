// Typed text and the one field that receives it.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A field that can take the keyboard. Attaching does not show the on-screen keyboard: the field asks the platform.
class TextInputDelegate {
public:
    virtual ~TextInputDelegate();

    /// Takes the keyboard from the field that has it. False when either of the two refuses.
    virtual bool attachWithIME();
    /// False when the field is not attached or refuses.
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    virtual bool canAttachWithIME() { return true; }
    virtual bool canDetachWithIME() { return true; }

    /// UTF-8; the Enter key is "\n".
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    /// What has been entered, for a keyboard that shows it.
    virtual std::string getContentText() const = 0;
};

class TextInputDispatcher {
public:
    bool attach(TextInputDelegate* field);
    bool detach(TextInputDelegate* field);
    /// Detaches without asking, for a field that is going away.
    void forget(const TextInputDelegate* field);
    TextInputDelegate* attachedField() const { return attached_; }

    void insertText(std::string_view text);
    void deleteBackward();

private:
    TextInputDelegate* attached_ = nullptr;
};

} // namespace engine
