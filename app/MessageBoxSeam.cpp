// The current message-box sink. Tests swap it before any worker starts; worker threads only read it.
#include "MessageBoxSeam.h"

#include <atomic>

namespace {

std::atomic<MessageBoxSink> g_messageBoxSink{nullptr};

}  // namespace

MessageBoxSink SetMessageBoxSink(MessageBoxSink sink)
{
    MessageBoxSink previous = g_messageBoxSink.exchange(sink);
    return previous ? previous : DefaultMessageBoxSink;
}

int ShowMessageBox(const MessageBoxRequest& request)
{
    MessageBoxSink sink = g_messageBoxSink.load();
    return sink ? sink(request) : DefaultMessageBoxSink(request);
}
