#pragma once

#include "engine/base/Delegate.h"

#include <memory>

namespace Engine
{

/// Carries work from any thread to the thread that owns the mailbox, as a rule the main one.
///
///     pool.Run([post = m_mailbox.GetSender(), this] { post([this, result = Work()] { Done(result); }); });
///     ...
///     m_mailbox.Deliver(); // once a frame
///
/// A sender may outlive its mailbox: what it posts then is dropped, so the posted work may use the mailbox's owner.
class Mailbox
{
    struct Queue;

public:
    class Sender
    {
    public:
        void operator()(Action work) const;

    private:
        friend class Mailbox;
        std::shared_ptr<Queue> m_queue;
    };

    Mailbox();
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;
    ~Mailbox() { Close(); }

    const Sender& GetSender() const { return m_sender; }
    void Post(Action work) const { m_sender(std::move(work)); }

    /// Runs what was posted before this call, in order. An error is logged and the rest still runs.
    void Deliver();

    /// Drops what waits and whatever is posted later. A delivery in progress ends with the work that is running.
    void Close();

private:
    Sender m_sender;
};

} // namespace Engine
