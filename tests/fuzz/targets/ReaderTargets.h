// The targets that read files, each input one whole file. See FuzzTarget.h.
#pragma once

#include "core/Bytes.h"

namespace fuzz {

void setUpFiles();
void setUpPack();
void setUpScreen();
void setUpLayouts();

void readPack(engine::ByteView input);
void readPatch(engine::ByteView input);
void readAnimation(engine::ByteView input);
void readImage(engine::ByteView input);
void readMap(engine::ByteView input);
void readLayout(engine::ByteView input);
void readSettings(engine::ByteView input);
void readServerList(engine::ByteView input);
void readMarkup(engine::ByteView input);
void readDatabase(engine::ByteView input);
void readHttpResponse(engine::ByteView input);

} // namespace fuzz
