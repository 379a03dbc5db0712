// The things that a RichTextUI lays out: runs of text, pictures, any node, and line breaks. The view holds them.
#pragma once

#include "engine/scene/Node.h"

class RichItem : public engine::Counted {
public:
    enum class Type { Text, NewLine, Image, Custom };

    RichItem(Type type, int tag, engine::Color color, std::uint8_t opacity)
        : m_type(type), m_tag(tag), m_color(color), m_opacity(opacity)
    {}

    /// Takes the item's indent from the room of a line that it starts.
    virtual void amendLeftSpaceWidth(float& /*room*/) const {}
    /// The indent of the item's next line.
    virtual float retractPixNum() { return 0; }

    const Type m_type;
    const int m_tag; ///< See `RichTextUI::showItemByTag`; 0 is always shown.
    const engine::Color m_color;
    const std::uint8_t m_opacity;
    std::string m_linkData; ///< Handed to the view when the item is clicked.
};

class RichItemText : public RichItem {
public:
    static engine::Ref<RichItemText> create(int tag, engine::Color color, std::uint8_t opacity, std::string text,
                                            float fontSize, int indent = 0, bool indentFirstLine = true);
    using RichItem::RichItem;

    void amendLeftSpaceWidth(float& room) const override;
    float retractPixNum() override;

    std::string m_text;
    float m_fontSize = 0;
    int m_indent = 0;
    bool m_indentFirstLine = false;
    bool m_firstLinePending = true;

    engine::Color m_outlineColor;
    std::uint8_t m_outlineSize = 0;
    engine::Color m_linkColor;
    std::uint8_t m_linkLineWidth = 0; ///< Anything but 0 underlines the run and makes it clickable.
};

class RichItemImage : public RichItem {
public:
    static engine::Ref<RichItemImage> create(int tag, engine::Color color, std::uint8_t opacity, std::string picture);
    using RichItem::RichItem;

    std::string m_picture;
};

class RichItemCustom : public RichItem {
public:
    static engine::Ref<RichItemCustom> create(int tag, engine::Color color, std::uint8_t opacity,
                                              engine::Ref<engine::Node> node);
    using RichItem::RichItem;

    engine::Ref<engine::Node> m_node;
};

class RichItemNewLine : public RichItem {
public:
    static engine::Ref<RichItemNewLine> create(int tag);
    using RichItem::RichItem;
};
