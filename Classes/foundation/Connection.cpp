/*
 * Ends connections by marking their slots and frees the marked slots later, so a list can change
 * while it is being walked. A Walk counts itself in the shared state and keeps that state alive.
 * The last open Walk sweeps out the ended slots as it closes, and append() does so when no Walk is
 * open.
 */
#include "foundation/Connection.h"

bool Connection::isConnected() const {
    const auto slot = slot_.lock();
    return slot && slot->isLive();
}

void Connection::disconnect() {
    if (const auto slot = slot_.lock())
        slot->connected = false;
    slot_.reset();
}

ScopedConnection& ScopedConnection::operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
        disconnect();
        // The move leaves `other` empty, so its destructor does not end the connection taken over
        // here.
        connection_ = std::move(other.connection_);
    }
    return *this;
}

struct SlotList::Shared {
    Slots slots;
    int walks = 0;

    void sweep() {
        // An open Walk holds an iterator into the list, which erasing its node would leave
        // dangling.
        if (walks > 0)
            return;
        // What a callback captured may touch this list as it is destroyed, so it goes only when the list is whole.
        Slots ended;
        for (auto slot = slots.begin(); slot != slots.end();) {
            // Steps on before the splice, because the moved node's successor is then one in
            // `ended`.
            const auto current = slot++;
            if (!(*current)->isLive())
                ended.splice(ended.end(), slots, current);
        }
    }
};

SlotList::Walk::Walk(const SlotList& list) : shared_(list.shared_) {
    if (shared_)
        ++shared_->walks;
}

SlotList::Walk::~Walk() {
    if (!shared_)
        return;
    --shared_->walks;
    shared_->sweep();
}

SlotBase* SlotList::Walk::next() {
    if (!shared_)
        return nullptr;
    // Steps on from the last slot only now, so one appended during its callback is still reached.
    for (auto slot = current_ ? std::next(*current_) : shared_->slots.begin(); slot != shared_->slots.end(); ++slot) {
        if ((*slot)->isLive()) {
            current_ = slot;
            return slot->get();
        }
    }
    return nullptr;
}

SlotList::SlotList(const SlotList& other) {
    *this = other;
}

SlotList& SlotList::operator=(const SlotList& other) {
    if (this == &other)
        return *this;
    clear();
    for (Walk walk(other); const SlotBase* slot = walk.next();)
        append(slot->clone());
    return *this;
}

SlotList::~SlotList() {
    // An open Walk keeps the slots alive beyond the list; marking them makes its next() return
    // null.
    clear();
}

Connection SlotList::append(std::unique_ptr<SlotBase> slot) {
    if (!shared_)
        shared_ = std::make_shared<Shared>();
    shared_->sweep();
    return Connection(shared_->slots.emplace_back(std::move(slot)));
}

void SlotList::remove(const SlotIdentity& identity) {
    if (!identity.object)
        return;
    for (Walk walk(*this); SlotBase* slot = walk.next();) {
        if (slot->identity == identity) {
            slot->connected = false;
            return;
        }
    }
}

void SlotList::clear() {
    for (Walk walk(*this); SlotBase* slot = walk.next();)
        slot->connected = false;
}

bool SlotList::empty() const {
    return !Walk(*this).next();
}
