#pragma once
// The backends' side of the window's message queue: the messages waiting to
// be taken, oldest first, and the window a delivered message goes to. The
// portable half of platform/window.h (DeliverMessage, DefaultProcedure,
// PostQuit, PostClose) is built on these; the game uses window.h only.
#include <cstddef>

#include "platform/window.h"

namespace plat {

// Appends a message to the queue.
void QueueMessage(const Message& message);
// Takes the oldest queued message, removing it. False when empty.
bool TakeQueuedMessage(Message& out);
size_t QueuedMessageCount();
void ClearQueuedMessages();

// Given by each backend: the procedure of the live window with this handle,
// or none when no such window exists.
WindowProcedure ProcedureOf(WindowHandle window);

}  // namespace plat
