// Build-time generator of the shipped sounds: login, logout, the menu tick
// and the alarm sounds, synthesised as 16-bit mono wave files.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QtEndian>
#include <cmath>
#include <vector>

namespace {
// Sample rate in Hz, used both for sample counts and in the wave header.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Note {
  double frequency;  // Hz; 0 is a rest
  double seconds;
  // Peak amplitude before mixing, on the scale -1 to 1.
  double level = 0.45;
};

// A soft bell: a few harmonics under an exponential decay, so nothing clicks.
void AddBell(std::vector<double>& out, size_t start, double f, double seconds, double level, double decay) {
  // Sample count for the note: 0.12 s gives 2646 samples.
  const size_t n = static_cast<size_t>(seconds * kRate);
  // Grows with zeros, so a note whose tail runs into the next one adds to it.
  if (out.size() < start + n) out.resize(start + n, 0.0);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // A linear rise over the first 8 ms (about 176 samples) keeps the start from clicking.
    const double attack = std::min(1.0, t / 0.008);
    // decay is per second: at 5.0, the level after 0.5 s is exp(-2.5), about 8 %.
    const double env = attack * std::exp(-decay * t);
    const double s =
        std::sin(2 * kPi * f * t) + 0.35 * std::sin(2 * kPi * 2 * f * t) + 0.12 * std::sin(2 * kPi * 3 * f * t);
    // 1.47 is 1 + 0.35 + 0.12, the harmonics' weights, so the sum never exceeds level.
    out[start + i] += level * env * s / 1.47;
  }
}

std::vector<double> Sequence(const std::vector<Note>& notes, double overlap, double decay) {
  std::vector<double> out;
  size_t at = 0;
  for (const Note& n : notes) {
    // A note sounds for seconds + overlap, but the next one starts after seconds, so tails
    // overlap. A rest only moves the start on.
    if (n.frequency > 0) AddBell(out, at, n.frequency, n.seconds + overlap, n.level, decay);
    at += static_cast<size_t>(n.seconds * kRate);
  }
  return out;
}

QByteArray Wave(const std::vector<double>& samples) {
  QByteArray pcm;
  pcm.reserve(static_cast<qsizetype>(samples.size() * 2));
  for (double s : samples) {
    // Clamped to -1..1 and scaled by 32000, which stays inside the qint16 range.
    const qint16 v = static_cast<qint16>(std::lround(std::clamp(s, -1.0, 1.0) * 32000));
    char le[2];
    qToLittleEndian(v, le);
    pcm.append(le, 2);
  }
  QByteArray wav;
  auto u32 = [&](quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    wav.append(b, 4);
  };
  auto u16 = [&](quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    wav.append(b, 2);
  };
  wav.append("RIFF");
  // 36 counts the header bytes after this field up to the samples: "WAVE", the 8-byte fmt header,
  // 16 fmt bytes and the 8-byte data header.
  u32(36 + pcm.size());
  wav.append("WAVEfmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  // 22050 samples a second, 2 bytes each, gives 44100.
  u32(kRate * 2);  // bytes a second
  u16(2);          // bytes a frame
  u16(16);         // bits a sample
  wav.append("data");
  u32(pcm.size());
  wav.append(pcm);
  return wav;
}

bool Write(const QString& path, const std::vector<double>& samples) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  // Written in place with QFile; any bytes written count as success.
  return f.write(Wave(samples)) > 0;
}

// Joins `times` copies of the pattern into one sequence, so the overlap and decay carry across the
// repeats.
std::vector<double> Repeat(const std::vector<Note>& pattern, int times, double overlap, double decay) {
  std::vector<Note> all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), pattern.begin(), pattern.end());
  return Sequence(all, overlap, decay);
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    QTextStream(stderr) << "usage: make_sounds DATA_FOLDER\n";
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  // Only the alarm sounds go into sounds/; login, logout and tick sit in the data folder itself.
  QDir().mkpath(data + "/sounds");
  const double C5 = 523.25, E5 = 659.25, G5 = 783.99, C6 = 1046.5, A4 = 440.0, D5 = 587.33, B5 = 987.77;
  // `&=` lets every file be tried even after one fails; any failure gives exit code 1.
  bool ok = true;
  ok &= Write(data + "/login.wav", Sequence({{C5, 0.12}, {E5, 0.12}, {G5, 0.12}, {C6, 0.5}}, 0.25, 5.0));
  ok &= Write(data + "/logout.wav", Sequence({{C6, 0.12}, {G5, 0.12}, {E5, 0.12}, {C5, 0.5}}, 0.25, 5.0));
  ok &= Write(data + "/tick.wav", Sequence({{2200, 0.03, 0.3}}, 0.0, 120.0));
  // Each repeat lasts 0.07 + 0.05 + 0.07 + 0.31 = 0.5 s, so four repeats make 2 s.
  ok &= Write(data + "/sounds/Alarm Clock.wav", Repeat({{B5, 0.07}, {0, 0.05}, {B5, 0.07}, {0, 0.31}}, 4, 0.02, 30.0));
  ok &= Write(data + "/sounds/Bell.wav", Sequence({{A4, 1.6, 0.55}}, 0.0, 2.2));
  // G5 / 2 is the G an octave lower.
  ok &= Write(data + "/sounds/Chimes.wav", Sequence({{E5, 0.35}, {C5, 0.35}, {D5, 0.35}, {G5 / 2, 0.9}}, 0.4, 3.0));
  ok &= Write(data + "/sounds/Gentle Rise.wav",
              Sequence({{C5, 0.25, 0.2}, {E5, 0.25, 0.28}, {G5, 0.25, 0.36}, {C6, 0.8, 0.45}}, 0.3, 3.5));
  ok &= Write(data + "/sounds/Beeper.wav", Repeat({{1760, 0.1, 0.35}, {0, 0.1}}, 5, 0.0, 8.0));
  return ok ? 0 : 1;
}
