// A label whose characters are pictures, from a font in the text form of the BMFont format (.fnt).
#pragma once

#include "render/Quad.h"
#include "scene/TextNode.h"

namespace engine {

class Texture;
struct BitmapFont;

/// Anchored at its centre. Characters that the font lacks are left out.
class BitmapLabel : public TextNode {
public:
    /// Null, with an error line, when the font or its picture is missing or damaged.
    static Ref<BitmapLabel> create(const std::string& text, const std::string& fontPath);

    BitmapLabel();
    ~BitmapLabel() override;

    bool setFont(const std::string& fontPath);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    /// Scales the label so that its lines are that high.
    void setFontSize(float size) override;

    void draw() override;

private:
    void layOut();

    std::string text_;
    const BitmapFont* font_ = nullptr;
    Ref<Texture> texture_;
    std::vector<Quad> quads_;
};

} // namespace engine
