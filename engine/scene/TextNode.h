// What every label has in common, so that controls and tools can handle text without knowing the kind of label.
#pragma once

#include "scene/Node.h"

#include <string>

namespace engine {

class TextNode : public Node {
public:
    virtual void setString(const std::string& text) = 0;
    virtual const std::string& getString() const = 0;
    virtual void setFontSize(float size) = 0;

    /// The text as the player reads it, without any markup.
    virtual std::string plainText() const { return getString(); }
};

using LabelFactory = std::function<Ref<TextNode>()>;

/// Chooses the class of the labels that the engine creates by itself, such as the titles of buttons.
void setLabelFactory(LabelFactory factory);

/// An empty label from the factory; null, with an error line, while there is no factory.
Ref<TextNode> makeLabel();

} // namespace engine
