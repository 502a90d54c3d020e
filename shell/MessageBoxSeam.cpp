// The current message-box sink and the platform's. Tests swap the current one before any worker starts;
// the platform's is set during static initialisation; worker threads only read them.
#include "shell/MessageBoxSeam.h"

#include <atomic>

namespace {

std::atomic<MessageBoxSink> g_messageBoxSink{nullptr};
std::atomic<MessageBoxSink> g_platformMessageBoxSink{nullptr};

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

int DefaultMessageBoxSink(const MessageBoxRequest& request)
{
    MessageBoxSink platform = g_platformMessageBoxSink.load();
    return platform ? platform(request) : WriteMessageBoxToStderr(request);
}

void SetPlatformMessageBoxSink(MessageBoxSink sink) { g_platformMessageBoxSink.store(sink); }
