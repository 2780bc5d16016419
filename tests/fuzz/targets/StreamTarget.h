// The target that reads the server's byte stream. See FuzzTarget.h.
#pragma once

#include "core/Bytes.h"

namespace fuzz {

void setUpStream();
void readStream(engine::ByteView input);

} // namespace fuzz
