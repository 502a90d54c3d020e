// A message-box sink for tests: while one is alive, every box is recorded instead of shown and is
// answered with a chosen button. Other test programs include it as "shell/MessageBoxRecorder.h".
#pragma once

#include "shell/MessageBoxSeam.h"

#include <mutex>
#include <string>
#include <vector>

// One box as the sink received it. A null caption or text pointer is stored as an empty string, so
// a recorded box never holds a null.
struct RecordedMessageBox {
    std::string caption;
    std::string text;
    unsigned int flags;
    MessageBoxOwner owner;
};

// The constructor installs Record as the process-wide sink and the destructor puts the earlier
// sink back. Current() holds a single pointer, so only the most recent recorder receives boxes.
class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(int answer = IDOK) : m_answer(answer)
    {
        // Current() is set before the sink is installed, so a box shown at once already finds this
        // object.
        Current() = this;
        m_previous = SetMessageBoxSink(&Record);
    }
    ~MessageBoxRecorder()
    {
        SetMessageBoxSink(m_previous);
        Current() = nullptr;
    }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    void SetAnswer(int answer)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answer = answer;
    }
    std::vector<RecordedMessageBox> Boxes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_boxes;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_boxes.clear();
    }

private:
    // A function-local static carries the recorder to Record, because the sink is a plain function
    // pointer with no context argument.
    static MessageBoxRecorder*& Current()
    {
        static MessageBoxRecorder* current = nullptr;
        return current;
    }
    // Locks the recorder's mutex, so boxes from several threads append one at a time and each
    // reads the answer last given to SetAnswer.
    static int Record(const MessageBoxRequest& request)
    {
        MessageBoxRecorder* self = Current();
        std::lock_guard<std::mutex> lock(self->m_mutex);
        self->m_boxes.push_back(
            {request.caption ? request.caption : "", request.text ? request.text : "", request.flags, request.owner});
        return self->m_answer;
    }

    mutable std::mutex m_mutex;
    std::vector<RecordedMessageBox> m_boxes;
    int m_answer;
    MessageBoxSink m_previous = nullptr;
};
