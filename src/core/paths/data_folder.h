#pragma once
// Where the programs of an install write. The data folder has the layout
// of the install tree for what is written (users/, temp/, data/globalcache/,
// uip.txt, ...). A tree the running account may write and no package owns
// (the staged tree, an unpacked copy) keeps its data beside the programs; a
// tree a package manager installed, or one this account cannot write, keeps
// it in $XDG_DATA_HOME/brindale/. The program setting "DataFolder" names
// another folder, for example one that several desktop accounts share.
#include <QString>

namespace brindale {

// A file of this name in the program folder says a package manager owns it.
inline constexpr char kPackagedMarker[] = "packaged";

// What the choice depends on, as one process sees it.
struct DataFolderFacts {
  QString programFolder;  // with its trailing '/'
  bool programWritable = false;
  bool packaged = false;
  QString namedFolder;  // the "DataFolder" setting; empty when unset
  QString xdgDataHome;  // $XDG_DATA_HOME as set
  QString home;         // $HOME
};

// The data folder, with its trailing '/'. A relative named folder is taken
// from the home folder, as a relative $XDG_DATA_HOME is ignored.
QString ChooseDataFolder(const DataFolderFacts& facts);

DataFolderFacts ProbeDataFolder(const QString& programFolder);

// The data folder of the install at `programFolder` (trailing '/'), chosen
// once per process so every part of a program writes to the same place. A
// data folder apart from the programs is made when missing (readable by its
// owner only when it is the account's own) and is given the shipped icons
// and themes, which users may change or add to.
QString DataFolderFor(const QString& programFolder);

// Copies into `to` each file of `from` it has not been given before (the
// names given are kept in `to`): a file the user deleted or changed stays
// so, a file a newer version ships arrives.
void OfferShippedFiles(const QString& from, const QString& to);

}  // namespace brindale
