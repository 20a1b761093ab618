#pragma once
// The suite's small helpers over the desktop, as plain functions on the
// program's Linux services.
#include <QString>

namespace brindale::platform {

void PlaySoundOnce(const QString& path);
void PlaySoundLoop(const QString& path);
void StopSound();
void ShellOpen(const QString& target);
bool IsOnline(int* flags = nullptr, QString* connectionName = nullptr);
int ScreenWidth();
int ScreenHeight();

}  // namespace brindale::platform
