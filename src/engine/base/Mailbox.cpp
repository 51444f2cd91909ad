/*
 * Queues work under a lock and runs it on the owner's thread. Senders share ownership of the
 * queue, so posting stays valid after the mailbox is gone.
 */
#include "engine/base/Mailbox.h"

#include "engine/base/Error.h"

#include <mutex>
#include <vector>

namespace Engine
{

struct Mailbox::Queue
{
    std::mutex mutex;
    std::vector<Action> waiting;
    bool closed = false; // Written by the owner only, so the owner reads it without the lock.
};

void Mailbox::Sender::operator()(Action work) const
{
    const std::lock_guard lock(m_queue->mutex);
    if (!m_queue->closed)
        m_queue->waiting.push_back(std::move(work));
}

Mailbox::Mailbox()
{
    m_sender.m_queue = std::make_shared<Queue>();
}

void Mailbox::Deliver()
{
    // Keeps the queue alive if a piece of work destroys the mailbox.
    const std::shared_ptr<Queue> queue = m_sender.m_queue;
    std::vector<Action> batch;
    {
        const std::lock_guard lock(queue->mutex);
        // Taking the whole batch lets work run without the lock and post again; such posts wait
        // for the next delivery.
        batch.swap(queue->waiting);
    }
    for (const Action& work : batch)
    {
        if (queue->closed)
            return;
        try
        {
            work();
        }
        catch (...)
        {
            LogCurrentError("A completion failed");
        }
    }
}

void Mailbox::Close()
{
    // Destroying an action may run code that posts, which needs this same lock.
    std::vector<Action> dropped; // Destroyed after the lock is released.
    const std::lock_guard lock(m_sender.m_queue->mutex);
    m_sender.m_queue->closed = true;
    dropped.swap(m_sender.m_queue->waiting);
}

} // namespace Engine
