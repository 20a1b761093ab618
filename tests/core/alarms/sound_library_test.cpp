/*
 * Tests the alarm-sound code. PlayableWave judges raw bytes; AlarmSoundChoices and AlarmSoundPath
 * list and resolve the shipped sounds and the user's own; and RefuseUnplayable, ImportTarget,
 * CopySoundInto and TakeBrowsedSound take a browsed file into the user's folder. Each test builds
 * a TempInstall, writes wave data made by test::Wave, and checks what lands on disk. The import
 * runs in order: the file is checked first, then the user is asked, and only then is anything
 * copied.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>

#include "core/alarms/sound_import.h"
#include "core/alarms/sound_library.h"
#include "core/alarms/wave_check.h"
#include "support/temp_install.h"
#include "support/wave_bytes.h"

namespace brindale::alarms {
namespace {

using test::Wave;

TEST(WaveCheck, PlayableFormatsOnly) {
  struct Case {
    const char* name;
    QByteArray bytes;
    bool playable;
  };
  // A further chunk is inserted just after the first twelve bytes of the file, so the format chunk
  // is no longer first and must be found by walking the chunks.
  QByteArray oddChunkFirst = Wave(1, 1, 8000, 16, 4);
  oddChunkFirst.insert(12, QByteArray("LIST") + QByteArray("\x03\0\0\0abc\0", 8));
  const Case cases[] = {
      {"16-bit stereo", Wave(1, 2, 44100, 16, 400), true},
      {"8-bit mono", Wave(1, 1, 8000, 8, 1), true},
      {"32-bit float", Wave(3, 1, 48000, 32, 8), true},
      {"a padded chunk before the format", oddChunkFirst, true},
      {"no samples", Wave(1, 2, 44100, 16, 0), false},
      {"less than a frame", Wave(1, 2, 44100, 16, 3), false},
      {"compressed", Wave(2, 1, 8000, 4, 100), false},
      {"12-bit", Wave(1, 1, 8000, 12, 100), false},
      {"no channels", Wave(1, 0, 8000, 16, 100), false},
      {"text", QByteArray("RIFF....WAVEnot a sound at all"), false},
      {"empty", QByteArray(), false},
      {"a picture", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, 'x'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayableWave(c.bytes).has_value(), c.playable) << c.name;
  // frames is the data size divided by the frame size. Here 400 bytes of 2-channel 16-bit samples
  // take 4 bytes a frame, which gives 100.
  EXPECT_EQ(PlayableWave(Wave(1, 2, 44100, 16, 400))->frames, 100);
}

void Write(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(test::WriteFile(path, bytes)); }

TEST(SoundLibrary, ChoicesPathsAndImportingIntoTheUsersFolder) {
  test::TempInstall install;
  const InstallPaths& paths = install.paths();
  install.AddUser("ann");
  Write(paths.SoundsFolder() + "Chimes.wav", Wave(1, 1, 8000, 16, 200));
  Write(paths.SoundsFolder() + "bells.wav", Wave(1, 1, 8000, 16, 200));
  Write(paths.SoundsFolder() + "readme.txt", "x");
  const QString own = paths.UserAlarmSoundsFolder("ann");
  Write(own + "mine.wav", Wave(1, 1, 8000, 16, 200));
  // Only .wav files are listed, so readme.txt is skipped. The library's sounds come first, sorted
  // without regard to case (bells before Chimes), then the user's own. A library choice stores the
  // bare name, while the user's choice stores the full path.
  EXPECT_EQ(AlarmSoundChoices(paths, "ann"),
            (std::vector<SoundChoice>{
                {"bells.wav", "bells.wav"}, {"Chimes.wav", "Chimes.wav"}, {"mine.wav", own + "mine.wav"}}));

  // A bare name resolves into the library folder. A full path comes back unchanged whatever folder
  // it names, and an empty choice gives an empty path.
  EXPECT_EQ(AlarmSoundPath(paths, "bells.wav"), paths.SoundsFolder() + "bells.wav");
  EXPECT_EQ(AlarmSoundPath(paths, own + "mine.wav"), own + "mine.wav");
  EXPECT_EQ(AlarmSoundPath(paths, "C:\\Sounds\\old.wav"), "C:\\Sounds\\old.wav");
  EXPECT_EQ(AlarmSoundPath(paths, {}), "");

  // A chosen file is checked before anything is asked or copied.
  const QString outside = install.root() + "elsewhere/";
  Write(outside + "song.wav", Wave(1, 2, 22050, 16, 4000));
  Write(outside + "fake.wav", "this is text");
  // A playable file yields no message. Text, a missing file and a folder all yield the same
  // NotASoundMessage.
  EXPECT_FALSE(RefuseUnplayable(outside + "song.wav").has_value());
  EXPECT_EQ(RefuseUnplayable(outside + "fake.wav"), NotASoundMessage());
  EXPECT_EQ(RefuseUnplayable(outside + "missing.wav"), NotASoundMessage());
  EXPECT_EQ(RefuseUnplayable(outside), NotASoundMessage());

  // The import target keeps the file's name and places it in the user's own sounds folder.
  const QString target = ImportTarget(paths, "ann", outside + "song.wav");
  EXPECT_EQ(target, own + "song.wav");
  ASSERT_TRUE(CopySoundInto(outside + "song.wav", target).ok());
  QFile copied(target);
  ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
  EXPECT_EQ(copied.readAll(), Wave(1, 2, 22050, 16, 4000));
  // Replacing a sound with itself keeps it whole.
  ASSERT_TRUE(CopySoundInto(target, target).ok());
  EXPECT_EQ(QFileInfo(target).size(), Wave(1, 2, 22050, 16, 4000).size());
  // A copy that fails leaves the sound there as it was.
  EXPECT_FALSE(CopySoundInto(outside + "missing.wav", target).ok());
  EXPECT_EQ(QFileInfo(target).size(), Wave(1, 2, 22050, 16, 4000).size());
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Browsing to a sound: a name the list already shows, the library's or the
// user's own, is asked about and listed once whatever the answer.
TEST(SoundImport, ANameAlreadyListedIsAskedAboutAndListedOnce) {
  // The three contents differ in size, so reading a file back shows which one ended up there: the
  // library's, the user's existing one, or the browsed one.
  const QByteArray shipped = Wave(1, 1, 8000, 16, 200), mine = Wave(1, 1, 8000, 16, 300),
                   chosen = Wave(1, 2, 22050, 16, 4000);
  const QString importTitle = ImportQuestion().title, replaceTitle = ReplaceQuestion().title;
  // Answers are handed to the yes/no questions in order, and once they run out every further
  // question is answered No.
  enum Answer { No, Yes };
  const struct {
    const char* name;
    const char* file;
    std::vector<Answer> answers;
    QStringList asked;
    bool selectsOwn;      // the user's folder's file, else the library's (or the file left where it is)
    QByteArray ownAfter;  // the user's folder's file of that name afterwards
  } cases[] = {
      {"a library name, replaced", "Alarm Clock.wav", {Yes, Yes}, {importTitle, replaceTitle}, true, chosen},
      {"a library name, kept", "Alarm Clock.wav", {Yes, No}, {importTitle, replaceTitle}, false, {}},
      {"the user's own name, replaced", "mine.wav", {Yes, Yes}, {importTitle, replaceTitle}, true, chosen},
      {"the user's own name, kept", "mine.wav", {Yes, No}, {importTitle, replaceTitle}, true, mine},
      {"a new name", "new.wav", {Yes}, {importTitle}, true, chosen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempInstall install;
    const InstallPaths& paths = install.paths();
    install.AddUser("ann");
    const QString own = paths.UserAlarmSoundsFolder("ann");
    Write(paths.SoundsFolder() + "Alarm Clock.wav", shipped);
    Write(own + "mine.wav", mine);
    const QString source = install.root() + "elsewhere/" + c.file;
    Write(source, chosen);

    QStringList asked;
    std::vector<Answer> answers = c.answers;
    // The first callback is the yes/no question: it records the title and pops the next answer.
    // The second only records a notice's title, so any notice shown would also appear in asked.
    const SoundImportAsking asking{[&](const UserMessage& m) {
                                     asked << m.title;
                                     const Answer a = answers.empty() ? No : answers.front();
                                     if (!answers.empty()) answers.erase(answers.begin());
                                     return a == Yes;
                                   },
                                   [&](const UserMessage& m) { asked << m.title; }};
    const auto picked = TakeBrowsedSound(paths, "ann", source, asking);
    EXPECT_EQ(asked, c.asked);
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->shown, c.file);
    // A library name kept without replacing selects the bare library name. Every other case
    // selects the file in the user's folder, even when the user's own older copy was kept.
    EXPECT_EQ(picked->stored, c.selectsOwn ? own + c.file : QString(c.file));
    EXPECT_EQ(Bytes(own + c.file), c.ownAfter);
    // The library's file is never overwritten in any case.
    EXPECT_EQ(Bytes(paths.SoundsFolder() + "Alarm Clock.wav"), shipped);

    // The list names each sound once and holds the one selected.
    QStringList names;
    for (const SoundChoice& choice : AlarmSoundChoices(paths, "ann")) names << choice.shown;
    // removeDuplicates returns how many it removed, so zero shows no name is listed twice, even
    // when the user's folder holds a file named like a library sound.
    EXPECT_EQ(names.removeDuplicates(), 0) << names.join(", ").toStdString();
    const auto listed = AlarmSoundChoices(paths, "ann");
    // The picked choice, with its shown name and stored path, is one of the listed entries, so the
    // list can select it.
    EXPECT_NE(std::find(listed.begin(), listed.end(), *picked), listed.end());
  }
}

}  // namespace
}  // namespace brindale::alarms
