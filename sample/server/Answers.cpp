/*
 * Enters each feature in its server's ordered list, and keeps the creators that a new server runs.
 */
#include "server/Answers.h"

Answers::Answers(StandInServer& server, int order) : server_(server), order_(order) {
    server.featuresInOrder_.emplace(order, this);
}

std::multimap<std::string_view, void (*)(StandInServer&)>& registeredAnswers() {
    // Local to the function, so that it is built on first use, even by a registration during
    // static initialisation.
    static std::multimap<std::string_view, void (*)(StandInServer&)> creators;
    return creators;
}
