#include "platform/qtui/qt_one_copy.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstring>

#include "platform/controls/form.h"
#include "platform/qtui/qt_native.h"

namespace platform {
namespace {

// The socket's name: the copies' name and the user's id.
QString SocketName(const std::string& name) {
  return QString::fromStdString(name + "-" + std::to_string(::getuid()));
}

// Whether the process at the other end of the socket is the same user's.
bool SameUser(qintptr descriptor) {
  struct ucred peer {};
  socklen_t size = sizeof peer;
  if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
  return peer.uid == ::getuid();
}

// A message goes as its length (4 bytes, least significant first) and its bytes.
QByteArray Framed(const std::string& message) {
  const auto size = static_cast<std::uint32_t>(message.size());
  QByteArray framed;
  for (int shift = 0; shift < 32; shift += 8) framed.append(static_cast<char>((size >> shift) & 0xFF));
  framed.append(message.data(), static_cast<qsizetype>(message.size()));
  return framed;
}

constexpr char kTaken = '1';

}  // namespace

QtOneCopy::QtOneCopy() = default;
QtOneCopy::~QtOneCopy() = default;

bool QtOneCopy::Claim(const std::string& name) {
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
  if (!server->listen(SocketName(name))) return false;
  QLocalServer* listening = server.get();
  QObject::connect(listening, &QLocalServer::newConnection, listening, [this, listening] {
    while (QLocalSocket* socket = listening->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      if (!SameUser(socket->socketDescriptor())) {
        socket->abort();
        continue;
      }
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        const QByteArray bytes = socket->peek(socket->bytesAvailable());
        if (bytes.size() < 4) return;
        std::uint32_t size = 0;
        for (int i = 0; i < 4; ++i) size |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
        if (size > kMostHandedBytes) {
          socket->abort();
          return;
        }
        if (bytes.size() < 4 + static_cast<qsizetype>(size)) return;
        const std::string message(bytes.constData() + 4, size);
        socket->read(4 + size);
        const auto files = UnpackHandedFiles(message);
        if (!files || (form_ && form_->HasClosed())) {
          // Closed: this copy is on its way out; the start tries again.
          socket->abort();
          if (form_ && form_->HasClosed() && server_) server_->close();
          return;
        }
        socket->write(&kTaken, 1);
        socket->flush();
        socket->disconnectFromServer();
        // Taken after the answer, so that the start that handed them ends
        // even while a box that they bring stays open.
        Take(*files);
      });
    }
  });
  server_ = std::move(server);
  return true;
}

bool QtOneCopy::HandOver(const std::string& name, const std::string& message) {
  QLocalSocket socket;
  socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
  socket.connectToServer(SocketName(name));
  if (!socket.waitForConnected(5000)) return false;
  if (!SameUser(socket.socketDescriptor())) return false;
  socket.write(Framed(message));
  if (!socket.waitForBytesWritten(5000)) return false;
  // The copy answers once it has taken them; it may be busy for a while
  // (it processes no messages while it copies tracks), and a copy that
  // closes or ends meanwhile closes the socket without an answer.
  while (socket.bytesAvailable() < 1) {
    if (!socket.waitForReadyRead(-1)) return false;
  }
  char answer = 0;
  return socket.read(&answer, 1) == 1 && answer == kTaken;
}

void QtOneCopy::HandTo(TForm& form) {
  form_ = &form;
  Deliver();
}

void QtOneCopy::Take(std::vector<std::string> files) {
  waiting_.push_back(std::move(files));
  QTimer::singleShot(0, server_.get(), [this] { Deliver(); });
}

void QtOneCopy::Deliver() {
  if (!form_) return;
  std::vector<std::vector<std::string>> waiting = std::move(waiting_);
  waiting_.clear();
  for (const std::vector<std::string>& files : waiting) {
    // The running copy comes to the front, as a start of the program would.
    if (QWidget* window = QtWidget(*form_); window && window->isVisible()) {
      window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
      window->raise();
      window->activateWindow();
    }
    form_->FilesHanded(files);
  }
}

}  // namespace platform
