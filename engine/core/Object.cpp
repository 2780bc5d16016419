#include "core/Object.h"

#include <vector>

namespace engine {
namespace {

size_t liveObjects = 0;
int openScopes = 0;
std::vector<Object*> released;

} // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    if (life_) {
        life_->alive = false;
        letGo(life_);
    }
    --liveObjects;
}

size_t Object::liveCount() {
    return liveObjects;
}

void Object::release() {
    if (--references_ > 0 || awaitingDestruction_)
        return;
    awaitingDestruction_ = true;
    if (openScopes > 0)
        released.push_back(this);
    else
        destroy();
}

void Object::destroy() {
    // Weak pointers expire first, so that nothing calls into an object whose destructors are running.
    if (life_)
        life_->alive = false;
    delete this;
}

Object::Life* Object::life() {
    if (!life_)
        life_ = new Life;
    return life_;
}

DispatchScope::DispatchScope() {
    ++openScopes;
}

DispatchScope::~DispatchScope() {
    if (openScopes == 1) {
        // Destructors release further objects, which join the end of the list.
        for (size_t i = 0; i < released.size(); ++i) {
            Object* object = released[i];
            if (object->references_ == 0)
                object->destroy();
            else
                object->awaitingDestruction_ = false;
        }
        released.clear();
    }
    --openScopes;
}

} // namespace engine
