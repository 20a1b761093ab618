#pragma once
// Small helpers over files, folders and addresses shared by every program.
#include <QString>

namespace brindale {

// The folder of the running program, ending in exactly one "/".
QString InstallFolder();
// Makes the one folder named; every failure (exists, no parent, no right)
// is ignored and no parent is made.
void MakeFolder(const QString& path);
// True when the file was deleted.
bool TryDeleteFile(const QString& path);
// Deletes a folder with everything in it, permanently; 0 on success.
int DeleteFolderTree(const QString& path);
// The text after the last "/"; the whole text when it has none or when its
// only "/" is its first character.
QString FileNameOfPath(const QString& path);
// The last two labels of an address's host ("www.example.com/x" ->
// "example.com"); an address without a path comes back unchanged.
QString DomainOfUrl(const QString& url);
// The system's temporary folder with its trailing "/".
QString TempFolder();
// Copies a file over any existing target; true on success.
bool CopyFileOver(const QString& from, const QString& to);
// Writes bytes through a temporary file so a crash never leaves half a file.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace brindale
