#pragma once

#include <string>

// Why a request is turned away, in a few words for the reply.
struct Refusal {
    std::string Reason;
};
