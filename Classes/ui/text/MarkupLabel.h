// The label of the whole user interface: plain text in one size and colour. Text with markup takes a RichLabel.
#pragma once

#include "foundation/EngineNames.h"
#include "text/RichLabel.h"
#include "ui/UiConstants.h"

using engine::RichLabel;
using engine::TextAlign;

enum class VerticalAlign { Top, Center, Bottom };

struct FontDefinition {
    int fontSize = kFontSmall;
    TextAlign alignment = TextAlign::Center;
    Size dimensions;
    Color fillColor;
};

/// Anchored at its centre. There is one font, so font names are ignored.
class MarkupLabel : public RichLabel {
public:
    /// Empty and left-aligned.
    static Ref<MarkupLabel> create();
    static Ref<MarkupLabel> create(const std::string& text, float size, Color color = engine::kWhite);
    static Ref<MarkupLabel> create(const std::string& text, std::string_view fontName, float size, Size dimensions = {},
                                   TextAlign alignment = TextAlign::Center, VerticalAlign = VerticalAlign::Top);
    static Ref<MarkupLabel> createWithFontDefinition(const std::string& text, const FontDefinition& definition);

    MarkupLabel();

    bool initWithString(const char* text, std::string_view fontName, float size, Size dimensions = {},
                        TextAlign alignment = TextAlign::Center, VerticalAlign = VerticalAlign::Top);
    bool initWithStringAndTextDefinition(const char* text, const FontDefinition& definition);
    /// Shows at the next change of the label.
    void setTextDefinition(const FontDefinition& definition);

    // The content size follows these at once.
    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    void setFontSize(float size) override;
    float getFontSize() const { return static_cast<float>(fontSize_); }
    /// The text wraps at the width, unless that is 0.
    void setDimensions(Size size) override;
    Size getDimensions() const { return preferredSize(); }
    void setHorizontalAlignment(TextAlign alignment) override;
    TextAlign getHorizontalAlignment() const { return alignment_; }

    // These show at the next draw.
    void setColor(Color color) override;
    Color color() const override { return color_; }
    void setOpacity(uint8_t opacity) override;
    uint8_t opacity() const override { return opacity_; }

    // The colour-and-opacity protocol by its own names. Nothing cascades into a label: it shows its own colour and
    // opacity, whatever its parents show, so the switches stay off and the updates from above change nothing.
    Color getColor() const { return color_; }
    uint8_t getOpacity() const { return opacity_; }
    Color getDisplayedColor() const { return color_; }
    uint8_t getDisplayedOpacity() const { return opacity_; }
    bool isCascadeColorEnabled() const { return false; }
    void setCascadeColorEnabled(bool) {}
    bool isCascadeOpacityEnabled() const { return false; }
    void setCascadeOpacityEnabled(bool) {}
    bool isOpacityModifyRGB() const { return false; }
    void setOpacityModifyRGB(bool) {}
    void updateDisplayedColor(Color) {}
    void updateDisplayedOpacity(uint8_t) {}

    void setVerticalAlignment(VerticalAlign) {}
    VerticalAlign getVerticalAlignment() const { return VerticalAlign::Bottom; }
    void setFontName(std::string_view) {}
    std::string getFontName() const;

    void draw() override;

    static std::string getHtmlString(std::string_view text, Color color, uint8_t opacity, int size,
                                     TextAlign alignment);
    /// Turns newlines into line breaks and disarms "<".
    static std::string convertLessSign(std::string_view text);

private:
    void rebuild();

    std::string text_;
    int fontSize_ = kFontSmall;
    TextAlign alignment_ = TextAlign::Left;
    Color color_;
    uint8_t opacity_ = engine::kOpaque;
    bool needsRebuild_ = false;
};
