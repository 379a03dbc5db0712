/*
 * Runs queued notices one at a time from right to left across a clipped bar. A notice added to an
 * idle bar starts at once, and otherwise waits. Each start builds a line of coloured text and
 * faces; the end of its movement clears the bar and starts the next, so the chain keeps itself
 * going until the queue is empty.
 */
#include "game/tools/ui/RaceMessage.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/RichLine.h"
#include "game/tools/Check.h"

namespace tools::ui {
namespace {

constexpr float kPointsPerSecond = 120;
constexpr float kFontSize = 32;
constexpr float kFontSizeBeforeEmoji = 20;
constexpr float kEstimatePerByte = 7;
constexpr float kEstimatePerEmoji = 24;

/// Adds the segment to the line, and returns a rough width for it.
float addSegment(engine::RichLine& line, const RaceMessageItem& segment, const EmojiList& emojis)
{
    float estimate = 0;
    // For "Hi<e>1002yo" with a known face the estimate is 14 + 24 + 14 = 52. It counts bytes, not
    // characters, so a character of three bytes adds 21.
    for (const EmojiRun& run : splitAtEmoji(segment.text, emojis)) {
        line.addText(run.text, run.emoji ? kFontSizeBeforeEmoji : kFontSize, segment.color);
        estimate += kEstimatePerByte * static_cast<float>(run.text.size());
        if (run.emoji) {
            line.addElement(makeInlineEmoji(*run.emoji));
            estimate += kEstimatePerEmoji;
        }
    }
    return estimate;
}

} // namespace

engine::Ref<RaceMessage> RaceMessage::create(const std::string& stencil, const std::string& background,
                                             EmojiList emojis)
{
    return engine::make<RaceMessage>(stencil, background, std::move(emojis));
}

bool RaceMessage::init(const std::string& stencil, const std::string& background, EmojiList emojis)
{
    m_emojis = std::move(emojis);
    m_clip = addChild(engine::ClippingNode::create(engine::Sprite::create(stencil)), 0, kClipTag);
    CHECK_PTR_AS("clipNode", m_clip, false);
    m_background = m_clip->addChild(engine::Sprite::create(background), 0, kBackgroundTag);
    CHECK_PTR_AS("diban", m_background, false);
    return true;
}

void RaceMessage::setNoMsgEnsconce(bool hideWhenEmpty)
{
    m_hideWhenEmpty = hideWhenEmpty;
    // While a notice runs the bar stays visible, and the new setting is applied when the next
    // start finds the queue empty.
    if (isIdle())
        m_clip->setVisible(!hideWhenEmpty);
}

void RaceMessage::addRaceMessage(const RACE_MSG_TYPE& notice)
{
    m_queue.push_back(notice);
    if (isIdle())
        _showNewRaceMsg();
}

void RaceMessage::_showNewRaceMsg()
{
    m_clip->setVisible(!m_queue.empty() || !m_hideWhenEmpty);
    if (m_queue.empty())
        return;

    RACE_MSG_TYPE& notice = m_queue.front();
    engine::RichLine* line = m_background->addChild(engine::RichLine::create());
    float estimate = 0;
    for (const RaceMessageItem& segment : notice.items)
        estimate += addSegment(*line, segment, m_emojis);

    const float barWidth = m_background->width();
    line->setAnchor({0, 0.5});
    line->setPosition(barWidth, m_background->height() * 0.5f + 1);
    // The estimate sets the pace between notices, but falls short for a long one, which must still run to its end.
    const float distance = std::max(estimate + barWidth, line->width()) + barWidth;
    line->run(engine::act::sequence(engine::act::moveBy(distance / kPointsPerSecond, {-distance, 0}),
                                    engine::act::call([this] { _raceMsgOver(); })));

    // A count of 3 shows the notice three times in a row before the next one gets its turn; 0 and
    // 1 both show it once. It leaves the queue as its last run starts, so an empty queue doesn't
    // mean that nothing is running.
    if (notice.repeatCount > 1)
        --notice.repeatCount;
    else
        m_queue.pop_front();
}

void RaceMessage::_raceMsgOver()
{
    m_background->removeAllChildren();
    _showNewRaceMsg();
}

} // namespace tools::ui
