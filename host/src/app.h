#pragma once

#include "result.h"

namespace ventola {

// Starts the desktop app and returns when its window has closed, or with
// the reason it could not start.
Result<Done> runApp();

}  // namespace ventola
