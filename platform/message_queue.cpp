/*
 * Holds waiting messages in one unlocked first-in, first-out queue and hands a taken message to
 * its window's procedure, or to the default handling when the window has none; taking and
 * delivering are separate steps that the caller joins.
 */
#include "platform/message_queue.h"

#include <deque>

namespace plat {
namespace {
std::deque<Message> g_queue;
}  // namespace

void QueueMessage(const Message& message) { g_queue.push_back(message); }

bool TakeQueuedMessage(Message& out) {
    if (g_queue.empty()) return false;
    out = g_queue.front();
    g_queue.pop_front();
    return true;
}

size_t QueuedMessageCount() { return g_queue.size(); }

void ClearQueuedMessages() { g_queue.clear(); }

intptr_t DeliverMessage(const Message& message) {
    if (WindowProcedure procedure = ProcedureOf(message.window)) {
        return procedure(message.window, message.kind, message.param);
    }
    return DefaultProcedure(message.window, message.kind, message.param);
}

// Only a close request has an effect here: it destroys the window. Other kinds just yield 0.
intptr_t DefaultProcedure(WindowHandle window, MessageKind kind, int32_t) {
    if (kind == MessageKind::Close) DestroyMainWindow(window);
    return 0;
}

void PostQuit(int exitCode) {
    Message m;
    m.kind = MessageKind::Quit;
    m.param = exitCode;
    QueueMessage(m);
}

void PostClose(WindowHandle window) {
    Message m;
    m.window = window;
    m.kind = MessageKind::Close;
    QueueMessage(m);
}

}  // namespace plat
