#pragma once

#include <QString>

#include <cstdio>

// The exit statuses of a start that shows no window: a command line that asks for nothing
// that can be done, and an answer that could not be written.
inline constexpr int kUsageStatus = 2;
inline constexpr int kWriteErrorStatus = 1;

// TEXT on STREAM in the locale's encoding, at once.
void print(std::FILE* stream, const QString& text);

// TEXT on standard output, and STATUS; where it could not be written, a sentence on stderr and
// kWriteErrorStatus.
int answer(const QString& text, int status);
