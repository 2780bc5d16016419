// Java strings to and from UTF-8. They travel as UTF-16, because JNI's own "UTF" is not UTF-8 beyond U+FFFF.
#pragma once

#include <jni.h>

#include <string>

/// A null string gives an empty text.
std::string fromJava(JNIEnv* env, jstring text);

/// A new local reference.
jstring toJava(JNIEnv* env, std::string_view text);
