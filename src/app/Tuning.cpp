#include "app/Tuning.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QThreadPool>

#include <malloc.h>

#include <algorithm>

/// Takes the place of Qt's own function when the program is loaded. QPainter asks it before every fill of more than
/// about a hundred spans and, unless it is on the pool already, hands the fill to the pool in slices and waits for
/// them. For cards and buttons the hand-over costs far more than the fill, and this version of Qt has no switch for it.
bool QThreadPool::contains(const QThread* /*thread*/) const { return true; }

namespace velmora {
namespace {

/// Enough to draw a new scene's pictures side by side.
constexpr int kPictureThreads = 4;

}  // namespace

void ChooseRenderer() {
  const bool hasGraphicsCard = !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
  const bool hasDisplay = QGuiApplication::platformName() != "offscreen";
  if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && !(hasGraphicsCard && hasDisplay)) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
}

void TuneMemory() {
  // A heap for each helper thread would grow a page at a time, and keep what the others could use.
  mallopt(M_ARENA_MAX, 1);
  // Left to itself, this limit rises to the largest block freed, after which pictures leave holes in the heap.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  // The pool draws the pictures, and each of its threads keeps a font of its own for the text on the cards, with the
  // glyphs of every size that it drew; Qt tidies these only on a thread that runs an event loop. One thread for each
  // core would hold a copy on each.
  QThreadPool::globalInstance()->setMaxThreadCount(std::min(QThread::idealThreadCount(), kPictureThreads));
}

void ReturnFreeMemory() { malloc_trim(0); }

}  // namespace velmora
