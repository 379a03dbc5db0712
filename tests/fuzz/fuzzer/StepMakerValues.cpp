// What the fields of a message hold.
#include "tests/fuzz/fuzzer/StepMaker.h"

#include <google/protobuf/message.h>
#include <google/protobuf/stubs/strutil.h>
#include <google/protobuf/text_format.h>

#include <climits>

namespace fuzz {

namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;
using Text = std::string_view;
using namespace std::string_view_literals;

// Matches any part of the name, so "src_username" and "query_username" both hold "username". Case
// counts.
bool holds(const std::string& name, Text part)
{
    return name.find(part) != std::string::npos;
}

} // namespace

// Goes through the fields in their declared order and draws one list length for the whole message.
// At a wildness of 30 the long lengths come up 3 times in a hundred, as 30 / 8 is cut to 3.
void StepMaker::fill(pb::Message& message)
{
    // Lists that run side by side are mostly of one length.
    const int items = chance(m_wildness / 8) ? pick({25, 40, 130}) : pick({0, 1, 1, 2, 3, 3, 4, 5, 7, 9});
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
        const Field& field = *message.GetDescriptor()->field(i);
        // Required and repeated fields are not optional in this sense and are always filled,
        // though a list may get 0 items. An optional field that is skipped keeps what it held. At
        // a wildness of 30, 15 fields in a hundred get a length of their own from 0 to 3, which
        // makes parallel lists differ.
        if (!field.is_optional() || chance(90))
            fill(message, field, chance(m_wildness / 2) ? below(4) : items);
    }
}

// Replaces what the field holds. A nested message goes back to the other fill, which draws a new
// list length for it.
void StepMaker::fill(pb::Message& message, const Field& field, int items)
{
    const pb::Reflection& access = *message.GetReflection();
    // Both ways of writing below add to a list, and a nested message would keep old values in the
    // fields that fill skips.
    access.ClearField(&message, &field);
    constexpr std::size_t kRoomInFrame = 30'000;
    // A field that is not a list gets one value, whatever items says.
    for (int left = field.is_repeated() ? items : 1; left > 0; --left) {
        if (!field.message_type())
            pb::TextFormat::ParseFieldValueFromString(value(field), &field, &message);
        else
            fill(field.is_repeated() ? *access.AddMessage(&message, &field) : *access.MutableMessage(&message, &field));
        // The size is checked after each item, so it can pass the limit by the last one. Only this
        // field's list ends here; the fields that follow still get their turn.
        if (message.ByteSizeLong() > kRoomInFrame)
            return;
    }
}

// Gives one value as protobuf text format, ready for the parser in fill.
std::string StepMaker::value(const Field& field)
{
    const std::string& name = field.name();
    switch (field.cpp_type()) {
    // number works in 64 bits and the cast keeps the low 32: INT_MAX + 2 becomes -2147483647 here,
    // and -1 becomes 4294967295 in the unsigned case.
    case Field::CPPTYPE_INT32: return std::to_string(static_cast<std::int32_t>(number(name)));
    case Field::CPPTYPE_UINT32: return std::to_string(static_cast<std::uint32_t>(number(name)));
    case Field::CPPTYPE_UINT64: return std::to_string(static_cast<std::uint64_t>(number(name)));
    case Field::CPPTYPE_BOOL: return chance(name == "is_queue" ? 10 : 50) ? "true" : "false";
    case Field::CPPTYPE_FLOAT:
        if (chance(m_wildness))
            return std::string(pick<Text>({"nan", "inf", "-inf", "3e38", "-3e38", "1e10", "1e-40", "-0.0"}));
        // Either a multiple of 90 from -360 to 360 or a whole number from -100 to 99.
        return std::to_string(chance(40) ? 90 * (below(9) - 4) : below(200) - 100);
    default: break;
    }

    // This choice stands only if none of the cases below replaces it. Wildness is asked first, so
    // even a username can turn into odd text.
    std::string chosen(pick<Text>({"Hello", "10", "order-1", "1.0.0"}));
    if (chance(m_wildness))
        chosen = text();
    else if (holds(name, "username"))
        chosen = pick<Text>({"me", "me", "me", "ann", "ann", "bob", "bob", "cat", ""});
    else if (holds(name, "version"))
        chosen = "1.0.0";
    // Escaping keeps quotes, line breaks and zero bytes inside one literal on one line; the parser
    // turns them back into the same bytes.
    return '"' + pb::CEscape(chosen) + '"';
}

// The first rule that fits the name decides, so the narrow ones have to stand before the broad
// ones.
std::int64_t StepMaker::number(const std::string& fieldName)
{
    // This comes before the wildness check, so a result stays 0 nine times in ten however wild the
    // message is.
    if (fieldName == "result")
        return chance(90) ? 0 : pick({1, -1, 3001, 3006, 3018, 3025, INT_MIN});
    if (chance(m_wildness)) {
        const auto edge = pick<std::int64_t>({0, 0, INT_MAX, INT_MAX, INT_MIN, INT64_MAX - 2, 256, 65536, 1'000'000,
                                              1'000'000'000, 1 << 30, static_cast<std::uint32_t>(m_random())});
        // Lands from one below the edge to two above it. INT64_MAX - 2 is in the list because
        // adding 2 just reaches the maximum without overflow.
        return edge + (below(4) - 1);
    }
    if (holds(fieldName, "seat") || holds(fieldName, "category") || holds(fieldName, "status") || fieldName == "mode")
        return below(4);
    // The other half falls through to the next rule, since "fish_id" also holds "fish", and gets 0
    // to 25.
    if (holds(fieldName, "fish_id") && chance(50))
        return pick({1, 2, 10, 11, 12, 13}); // those that swim at the start
    if (holds(fieldName, "fish") || holds(fieldName, "kind"))
        return below(26);
    if (holds(fieldName, "bullet_rate"))
        return 10 * below(12);
    // init_count is left to the last rule, which mostly gives small numbers.
    if (holds(fieldName, "init_") && fieldName != "init_count")
        return below(1400);
    // Gives 1001 to 1008, 2001 to 2008 and so on up to 4008.
    if ((fieldName == "id" || fieldName == "item_id" || fieldName == "exchange_id") && chance(85))
        return 1001 + 1000 * below(4) + below(8); // the shop's offers
    // Of a hundred numbers about 35 are 0 to 2, 49 are 0 to 12 and 16 come from the list.
    return chance(35) ? below(3) : chance(75) ? below(13) : pick({20, 60, 100, 778, 1000, 5000, 123456});
}

std::string StepMaker::text()
{
    std::string text;
    do {
        // The sv suffix keeps the zero byte: a view made from a plain literal would stop there and
        // be empty.
        const Text piece = pick<Text>({"",
                                       "W",
                                       "word ",
                                       " ",
                                       "\n",
                                       "\r\n\t",
                                       "\0"sv,
                                       "%s%n%d",
                                       "%",
                                       "';--\"",
                                       "<a>&amp;",
                                       "../",
                                       "\xff",
                                       "\x80",
                                       "\xe4\xb8",
                                       "\xf0\x9f\x90\x9f",
                                       "\xc0\x80",
                                       "\xed\xa0\x80",
                                       "\xe9\xb1\xbc",
                                       "\xf7\xbf\xbf\xbf",
                                       "\xd3\xe3",
                                       "99999999999",
                                       "-1",
                                       ",",
                                       "<e>",
                                       "<e>1001",
                                       "<e>9999",
                                       "@Me:"});
        // Most pieces come once, about 21 in a hundred up to 59 times and about 4 up to 1499
        // times.
        for (int left = chance(75) ? 1 : chance(85) ? below(60) : below(1500); left > 0; --left)
            text += piece;
    } while (chance(60));
    return text;
}

// Makes at least one round of damage and another with even odds each time, though a round may
// happen to change nothing.
std::string StepMaker::damaged(std::string bytes)
{
    do {
        // The + 1 allows a place at the very end and keeps the limit above zero when no bytes are
        // left. One round in five cuts the rest off there; the others swap at most one byte for up
        // to two new ones, which can also insert or delete.
        const std::size_t place = below(bytes.size() + 1);
        if (chance(20))
            bytes.resize(place);
        else
            bytes.replace(place, below(2), below(3), static_cast<char>(pick({0, 1, 0x7f, 0x80, 0xff, below(256)})));
    } while (chance(50));
    return bytes;
}

} // namespace fuzz
