// The name of a GL object, which is forgotten when the context that issued it is lost.
#pragma once

namespace engine {

class GlName {
public:
    /// Makes every name issued so far read as 0, so that its owner creates the object again and never deletes
    /// another's by mistake.
    static void forgetAll() { ++currentContext_; }

    unsigned get() const { return context_ == currentContext_ ? name_ : 0; }

    void set(unsigned name) {
        name_ = name;
        context_ = currentContext_;
    }

private:
    static inline unsigned currentContext_ = 0;

    unsigned name_ = 0;
    unsigned context_ = 0;
};

} // namespace engine
