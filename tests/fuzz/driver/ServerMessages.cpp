/*
 * Builds the table of server messages from the text of the id header and turns script text into
 * protobuf bodies. The table is read once, on first use, and ties each id to the prototype from
 * which parse creates new bodies. After parsing, the required fields that the text left out are
 * filled in, so a short text still gives a complete message.
 */
#include "tests/fuzz/driver/ServerMessages.h"

#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <cstdio>
#include <fstream>

namespace fuzz {

namespace {

namespace pb = google::protobuf;

// Finds only types whose generated code is linked into the program. The factory keeps ownership of
// the prototype, so nobody may delete it.
const pb::Message* prototypeOf(const std::string& body)
{
    const pb::Descriptor* type = pb::DescriptorPool::generated_pool()->FindMessageTypeByName("com_protocol." + body);
    return type ? pb::MessageFactory::generated_factory()->GetPrototype(type) : nullptr;
}

// Only the header's comments tie an id to its body. Reading them means that a new message is fuzzed without being
// listed a second time.
std::vector<ServerMessage> readMessageIds()
{
    std::vector<ServerMessage> messages;
    std::ifstream header(MESSAGE_IDS);
    char channel[64] = "";
    for (std::string line; std::getline(header, line);) {
        char name[64];
        char body[64];
        std::uint16_t id = 0;
        // On a line that opens no namespace, sscanf leaves channel alone, so an id belongs to the
        // last namespace above it. The set stops at the underscore: "namespace lobby_msg" gives
        // "lobby".
        std::sscanf(line.c_str(), "namespace %63[a-z]_msg", channel);
        if (std::sscanf(line.c_str(), " %63s = %hu, // %63[A-Za-z]", name, &id, body) != 3)
            continue;
        // The ending of the name or of the comment marks a request, which is left out unless its
        // comment ends in "from the server".
        const bool isRequest = std::string_view(name).ends_with("Req") || line.ends_with("from the client");
        if (!isRequest || line.ends_with("from the server"))
            messages.push_back({channel, name, id, prototypeOf(body)});
    }
    return messages;
}

void addRequiredFields(pb::Message& message)
{
    const pb::Reflection& access = *message.GetReflection();
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
        const pb::FieldDescriptor* field = message.GetDescriptor()->field(i);
        if (field->message_type() && field->is_repeated()) {
            for (int item = 0; item < access.FieldSize(message, field); ++item)
                addRequiredFields(*access.MutableRepeatedMessage(&message, field, item));
        } else if (field->message_type()) {
            // MutableMessage creates a required message that is absent. Absent optional ones stay
            // absent, which also keeps optional self-nesting types from recursing forever.
            if (field->is_required() || access.HasField(message, field))
                addRequiredFields(*access.MutableMessage(&message, field));
        } else if (field->is_required() && !access.HasField(message, field)) {
            const bool isText = field->cpp_type() == pb::FieldDescriptor::CPPTYPE_STRING;
            pb::TextFormat::ParseFieldValueFromString(isText ? "''" : "0", field, &message);
        }
    }
}

} // namespace

std::unique_ptr<pb::Message> ServerMessage::parse(const std::string& fields) const
{
    std::unique_ptr<pb::Message> body(prototype ? prototype->New() : nullptr);
    pb::TextFormat::Parser parser;
    // Without this, a text that omits a required field would be rejected before addRequiredFields
    // could supply it.
    parser.AllowPartialMessage(true);
    if (!body || !parser.ParseFromString(fields, body.get()))
        return nullptr;
    addRequiredFields(*body);
    return body;
}

const std::vector<ServerMessage>& serverMessages()
{
    // Never changed after it is built, so references and pointers to its elements stay valid.
    static const std::vector<ServerMessage> messages = readMessageIds();
    return messages;
}

const ServerMessage* findServerMessage(std::string_view channel, std::string_view name)
{
    for (const ServerMessage& message : serverMessages()) {
        if (message.channel == channel && message.name == name)
            return &message;
    }
    return nullptr;
}

} // namespace fuzz
