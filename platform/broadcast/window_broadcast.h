#pragma once

// A registered window message sent to every top-level window of the desktop (HWND_BROADCAST),
// by which one program tells the suite's other programs that something is ready for them. On
// Linux it is a signal on the session bus, which any program of the session can listen to;
// where no session bus runs it goes nowhere. Sending never waits for the listeners. Tests
// install a fake that records the messages.

#include <string>

namespace zl {

class MessageBroadcaster {
public:
    virtual ~MessageBroadcaster() = default;
    // Sends the message named `name` (the name given to RegisterWindowMessage).
    virtual void Broadcast(const std::string& name) = 0;
};

// The signal the session bus carries: path, interface and member; its one argument is the
// message's name.
inline constexpr const char* kBroadcastPath = "/org/zephline/WindowMessage";
inline constexpr const char* kBroadcastInterface = "org.zephline.WindowMessage";
inline constexpr const char* kBroadcastMember = "Registered";

[[nodiscard]] MessageBroadcaster& messageBroadcaster();
// Installs `broadcaster` (nullptr: the session bus's) and returns the one it replaces.
MessageBroadcaster* setMessageBroadcaster(MessageBroadcaster* broadcaster);

}  // namespace zl
