/*
 * Starts the desktop game and lets standard input drive it, offscreen unless the environment names
 * a platform. A line goes from `LineReader` to `Execute`, which maps its verb to a call on the
 * `Driver`, and the answer is written before the next line is awaited. Once input ends or the game
 * has exited, the engine is told to quit and time is passed until its exit has been reported.
 */
#include <QEventLoop>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>
#include <map>

#include "app/DesktopGame.h"
#include "platform/engine/Record.h"
#include "platform/engine/Text.h"
#include "tools/driver/Driver.h"

namespace velmora {
namespace {

constexpr auto kDescription =
    R"(Plays Velmora from standard input, one command a line, each answered by one line of JSON:
  tap TARGET, drag TARGET FRACTION, type TEXT, key back|enter|tab|clear, expect TEXT,
  scene NAME, texts, wait MS, pause, resume, shot FILE
A TARGET is a control's name or its whole caption; #N after it picks the Nth match.)";

/// Standard input by lines; the game keeps running while the next one is awaited.
class LineReader {
 public:
  std::optional<std::string> Next() {
    // One read may bring several lines or part of one; whole lines left in the buffer are served
    // without reading again.
    while (buffer_.find('\n') == std::string::npos && ReadMore()) {
    }
    if (buffer_.empty()) return std::nullopt;
    const std::string line = buffer_.substr(0, buffer_.find('\n'));
    // Takes the newline too. A last line without one is still served, as `erase` stops at the end
    // of the buffer.
    buffer_.erase(0, line.size() + 1);
    return line;
  }

 private:
  bool ReadMore() {
    QEventLoop loop;
    const QSocketNotifier notifier(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    loop.exec();
    char bytes[4096];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count > 0) buffer_.append(bytes, count);
    return count > 0;
  }

  std::string buffer_;
};

double NumberIn(const std::string& text) {
  bool valid = false;
  const double number = QString::fromStdString(text).toDouble(&valid);
  // Written as a negated range so that "nan", which fails every comparison, is refused as well.
  if (!valid || !(number >= 0 && number <= 1e9)) throw DriveError("'" + text + "' is not a number from 0 up");
  return number;
}

Json Execute(Driver& driver, const std::string& line) {
  // "tap Play now" gives "tap" and "Play now". For "pause" both cuts stop at 5, the line's size,
  // as `substr` throws beyond it.
  const size_t blank = std::min(line.find(' '), line.size());
  const std::string verb = line.substr(0, blank);
  const std::string rest = line.substr(std::min(blank + 1, line.size()));
  Json answer = Json::Object().Add("ok", true);

  // Built for each line, since the calls refer to this line's `rest` and `answer`. A drag is cut
  // at its last blank, so its target may contain blanks.
  const std::map<std::string, std::function<void()>> commands{
      {"tap", [&] { driver.Tap(rest); }},
      {"drag", [&] { driver.Drag(rest.substr(0, rest.rfind(' ')), NumberIn(rest.substr(rest.rfind(' ') + 1))); }},
      {"type", [&] { driver.Type(rest); }},
      {"key", [&] { driver.Key(rest); }},
      {"expect", [&] { driver.Expect(rest); }},
      {"scene", [&] { driver.ExpectScene(rest); }},
      {"texts",
       [&] { answer.Add("texts", ToJsonValue(driver.Texts())).Add("controls", ToJsonValue(driver.Controls())); }},
      {"wait", [&] { driver.Wait(FromSeconds(NumberIn(rest) / 1000)); }},
      {"pause", [&] { driver.SetPaused(true); }},
      {"resume", [&] { driver.SetPaused(false); }},
      {"shot", [&] { driver.Shot(rest); }},
  };
  try {
    const auto command = commands.find(verb);
    if (command == commands.end()) throw DriveError("there is no command '" + verb + "'");
    command->second();
    return answer;
  } catch (const DriveError& error) {
    return Json::Object().Add("ok", false).Add("error", error.what());
  }
}

int Drive(const LaunchOptions& options) {
  DesktopGame game(options);
  Driver driver(Driver::PassRealTime);
  driver.Attach(game.application.Window());
  bool exited = false;
  const auto onExit = Engine::Instance().OnExit.Subscribe([&] { exited = true; });

  LineReader input;
  while (const auto line = exited ? std::nullopt : input.Next()) {
    std::puts(Execute(driver, *line).Dump().c_str());
    // Output to a pipe is buffered, so without this a caller that waits for its answer would hang.
    std::fflush(stdout);
  }
  Engine::Instance().Quit();
  while (!exited) Driver::PassRealTime(Engine::kFramePeriod);
  return 0;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  const auto options = velmora::ReadLaunchOptions(argc, argv, "velmora-drive", velmora::kDescription);
  // Must precede the application object, which picks its platform plugin when constructed.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication qt(argc, argv);
  return velmora::Drive(options);
}
