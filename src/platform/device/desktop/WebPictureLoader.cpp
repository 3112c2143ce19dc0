/*
 * Turns the address of a picture into a small round PNG, given back as a data URL. `Download`
 * checks the address, fetches within limits, and passes the bytes through `Decode`, `CropRound`
 * and `DataUrl`. What is thrown on the way becomes the `error` of the result.
 */
#include "platform/device/desktop/WebPictureLoader.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QUrl>

#include <fmt/core.h>

#include "platform/engine/Error.h"
#include "platform/link/WithTimeout.h"

namespace velmora {
namespace {

constexpr Duration kTimeout = 15s;
// 2 << 20 is 2,097,152 bytes, or 2 MiB, counted before decoding.
constexpr size_t kMaxBytes = 2 << 20;
constexpr int kMaxSourceSide = 2048;
constexpr int kMaxResultSide = 256;

bool IsWebAddress(const std::string& text) {
  const QUrl url(QString::fromStdString(text));
  return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

/// Told from the first bytes here, since Qt's own guess would offer the data to every decoder installed.
QByteArray RasterFormat(const QByteArray& data) {
  if (data.startsWith("\x89PNG")) return "png";
  if (data.startsWith("\xFF\xD8\xFF")) return "jpeg";
  if (data.startsWith("GIF8")) return "gif";
  // RIFF is a container for other kinds of data too; its content type follows the four length
  // bytes, at offset 8.
  if (data.startsWith("RIFF") && data.mid(8, 4) == "WEBP") return "webp";
  throw std::runtime_error("The answer is not a picture.");
}

QImage Decode(QByteArray data) {
  QBuffer buffer(&data);
  QImageReader reader(&buffer, RasterFormat(data));
  reader.setAutoDetectImageFormat(false);
  reader.setAutoTransform(true);
  // Asked before any pixels are decoded, so a small file that declares huge dimensions is refused
  // early. A side of exactly 2048 still passes.
  const QSize size = reader.size();
  if (std::max(size.width(), size.height()) > kMaxSourceSide) throw std::runtime_error("The picture is too large.");
  // A size that cannot be told is -1 by -1 and slips past the limit above, so it is refused here
  // unread.
  QImage image = size.isEmpty() ? QImage() : reader.read();
  if (image.isNull()) throw std::runtime_error("The picture cannot be read.");
  return image;
}

QImage CropRound(const QImage& image) {
  const int square = std::min(image.width(), image.height());
  const int side = std::min(square, kMaxResultSide);
  // Takes the centre: 1000 x 600 gives a square of 600 starting at x = 200, later scaled to 256. A
  // square below 256 keeps its size.
  const QImage middle = image.copy((image.width() - square) / 2, (image.height() - square) / 2, square, square);

  QImage round(side, side, QImage::Format_ARGB32_Premultiplied);
  round.fill(Qt::transparent);
  QPainter painter(&round);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // The picture is the brush of an ellipse, so antialiasing smooths the rim and the corners stay
  // transparent.
  painter.setBrush(middle.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  painter.drawEllipse(round.rect());
  painter.end();
  return round;
}

std::string DataUrl(const QImage& image) {
  QBuffer png;
  image.save(&png, "png");
  return "data:image/png;base64," + png.data().toBase64().toStdString();
}

}  // namespace

Task<Picture> WebPictureLoader::Download(std::string url) {
  if (!IsWebAddress(url)) co_return Picture{.error = "Not an http or https address."};
  try {
    const link::HttpReply reply =
        co_await link::WithTimeout(clock_, kTimeout, transport_.Fetch({.url = url, .maxReplyBytes = kMaxBytes}));
    // Flagged apart from other failures, so that a caller can tell a missing picture from a failed
    // download.
    if (reply.status == 404) co_return Picture{.error = "404 Not Found", .notFound = true};
    if (reply.status != 200) co_return Picture{.error = fmt::format("HTTP status {}", reply.status)};
    co_return Picture{.source = DataUrl(CropRound(Decode(QByteArray::fromStdString(reply.body))))};
  } catch (...) {
    co_return Picture{.error = Error::Current().Message()};
  }
}

}  // namespace velmora
