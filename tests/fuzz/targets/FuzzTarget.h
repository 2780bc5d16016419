// The inputs that the client takes from outside, each as one function of bytes. A campaign of libFuzzer runs them with
// inputs that it mutates; the tests replay what campaigns have kept in tests/fuzz/corpus/, so that a mended finding
// stays mended.
#pragma once

#include "core/Bytes.h"

#include <span>
#include <string_view>

struct FuzzTarget {
    /// Also the name of its folder of the corpus.
    std::string_view name;
    /// Runs once in the process, before the first input: the files, the screen or the game that the inputs need.
    void (*setUp)();
    /// Takes one input. Whatever it is, the reader must end in a result or its error lines: a crash, a sanitizer
    /// report or a hang is a finding.
    void (*run)(engine::ByteView input);
};

/// Every target, in a fixed order.
std::span<const FuzzTarget> fuzzTargets();

/// Null when there is none of that name.
const FuzzTarget* findFuzzTarget(std::string_view name);

/// Fills the dictionary file of libFuzzer with the id of every message that some game state registers, so that
/// mutations of a stream of messages find real ids. Gives the number of ids written.
size_t writeMessageDictionary(const std::string& path);
