#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Error.h"
#include "engine/base/Format.h"

namespace Zulmar::Network
{

class MSG_Object
{
public:
    /// A new message with every field at its default.
    template <class Message>
    static Message Fetch()
    {
        return Message();
    }
};

/// Reads the body of a received record as a protobuf message. The shell's own are in "shell/net/Messages.pb.h".
///
///     const auto reply = Parser<MSG_PackageVersionRs>::ParseFrom(record.Data);
template <class Message>
class Parser
{
public:
    /// Unknown fields are skipped. Throws FormatError for bytes that are no such message.
    static Message ParseFrom(Engine::ByteView body)
    {
        auto message = MSG_Object::Fetch<Message>();
        if (!message.ParseFromArray(body.data(), static_cast<int>(body.size())))
            throw Engine::FormatError(Engine::Format("The body is no {0}.", message.GetTypeName()));
        return message;
    }
};

} // namespace Zulmar::Network
