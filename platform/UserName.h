#pragma once
#include <QString>

// The name of the user running the program, at most 255 bytes; empty when it cannot be had.
QString CurrentUserName();
