/*
 * Wraps a multi-line edit box that has the widget's size and sits at its centre. The header's text
 * and colour methods forward to that field without a test, so they need an init that succeeded.
 */
#include "game/tools/ui/InputBoxLines.h"

#include "game/tools/Check.h"

engine::Ref<InputBoxLines> InputBoxLines::create(engine::Size size, const std::string& background, float fontSize,
                                                 std::string_view placeholder)
{
    return engine::make<InputBoxLines>(size, background, fontSize, placeholder);
}

bool InputBoxLines::init(engine::Size size, const std::string& background, float fontSize, std::string_view placeholder)
{
    m_field = engine::EditBox::create(size, background, fontSize);
    CHECK_PTR_AS("text", m_field, false);
    setSize(size);
    m_field->setMultiline(true);
    m_field->setPlaceholder(placeholder);
    m_field->setPosition(size.center());
    addChild(m_field, 0, kFieldTag);
    return true;
}
