/*
 * Runs a small HTTPS server on the loopback address that answers requests from a table of routes.
 * Starting it makes a self-signed certificate with the openssl tool, listens, and adds that
 * certificate to the process-wide SSL defaults. After that, signals drive the work: each accepted
 * socket gathers bytes until its request head is complete, then gets either a fixed body or
 * generated data fed by a timer. The requested path and user agent are recorded on the way.
 */
#include "httpsserver.h"

#include "testenv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

#include <memory>

namespace testenv {

namespace {

constexpr qint64 kMiB = 1048576;

} // namespace

bool HttpsServer::start(const QString &folder)
{
    const QString key = folder + QStringLiteral("/key.pem");
    const QString cert = folder + QStringLiteral("/cert.pem");
    if (!QDir().mkpath(folder)
        || !run(QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                 QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                 QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert, QStringLiteral("-days"),
                 QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                 QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")}))
        return false;
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(cert);
    QFile keyFile(key);
    if (certificates.size() != 1 || !keyFile.open(QIODevice::ReadOnly))
        return false;
    const QSslKey privateKey(&keyFile, QSsl::Ec);
    if (privateKey.isNull())
        return false;
    certificate = certificates.first();

    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(certificate);
    config.setPrivateKey(privateKey);
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    server.setSslConfiguration(config);
    connect(&server, &QTcpServer::pendingConnectionAvailable, this, &HttpsServer::accept);
    // No port is passed, so the system picks a free one and url() has to ask the server for it.
    if (!server.listen(QHostAddress::LocalHost))
        return false;

    // Sockets that take the default configuration from here on accept the self-signed certificate.
    // This changes state for the whole process, so it comes last, once the server is listening.
    QSslConfiguration clients = QSslConfiguration::defaultConfiguration();
    clients.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(clients);
    return true;
}

QString HttpsServer::url(const QString &path, const QString &host) const
{
    return QStringLiteral("https://%1:%2%3").arg(host).arg(server.serverPort()).arg(path);
}

void HttpsServer::accept()
{
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes that came in before readyRead was connected would raise no signal here, so they
        // are read at once.
        if (socket->bytesAvailable())
            readRequest(socket);
    }
}

void HttpsServer::readRequest(QTcpSocket *socket)
{
    // A request head can arrive in pieces, so each socket keeps its own buffer until the blank
    // line shows up.
    QByteArray &buffer = pending[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    // The lines are copies, so the entry can go; the buffer reference dangles from here on and
    // must not be used.
    pending.remove(socket);
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    const QByteArray path = requestLine.value(1);
    paths.append(path);
    for (const QByteArray &line : lines) {
        if (line.toLower().startsWith("user-agent:"))
            lastUserAgent = line.mid(11).trimmed();
    }
    Route missing;
    missing.status = 404;
    missing.body = "not found";
    const Route route = routes.value(path, missing);
    // For streamed routes the header announces the full streamBytes, even when the transfer is set
    // to stop earlier.
    const qint64 length = route.streamBytes >= 0 ? route.streamBytes : route.body.size();
    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " Status\r\nConnection: close\r\n"
                      "Content-Type: application/octet-stream\r\nContent-Length: "
                      + QByteArray::number(length) + "\r\n";
    if (!route.location.isEmpty())
        head += "Location: " + route.location + "\r\n";
    socket->write(head + "\r\n");
    if (route.streamBytes < 0) {
        socket->write(route.body);
        socket->disconnectFromHost();
        return;
    }
    stream(socket, route);
}

// Generated data is written as the socket drains, polled by a timer: an encrypted socket signals the plain text it
// takes and the cipher text it sends apart, which makes signal-driven pumping stall.
void HttpsServer::stream(QTcpSocket *socket, const Route &route)
{
    // stallAfter wins over cutAfter. With streamBytes 1000 and cutAfter 400, the client is
    // promised 1000 bytes, gets 400 and sees the connection close; with stallAfter 400 the
    // connection stays open and silent.
    const qint64 limit = route.stallAfter >= 0 ? route.stallAfter
                         : route.cutAfter >= 0 ? route.cutAfter
                                               : route.streamBytes;
    const bool hangUp = route.stallAfter < 0;
    auto *ssl = static_cast<QSslSocket *>(socket);
    // The socket owns the timer, so a client that leaves early also ends the pumping. The lambda
    // copies what it needs, because the route does not outlive the caller.
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<qint64>(0);
    connect(timer, &QTimer::timeout, socket, [this, ssl, timer, sent, limit, hangUp] {
        // The queue is checked before each chunk, so it holds at most just under 2 MiB plus one
        // 256 KiB chunk, whatever the total size.
        while (*sent < limit && ssl->bytesToWrite() + ssl->encryptedBytesToWrite() < 2 * kMiB) {
            const qint64 n = qMin<qint64>(256 * 1024, limit - *sent);
            ssl->write(QByteArray(n, 'x'));
            *sent += n;
            streamed += n;
        }
        if (*sent < limit)
            return;
        timer->stop();
        if (hangUp)
            ssl->disconnectFromHost();
    });
    timer->start(1);
}

QByteArray sha256Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray package(qint64 size)
{
    QByteArray data(size, '\0');
    // The content is the same on every call. The first bytes are 0, 131 and 6 (262 & 0xff); i /
    // 977 shifts the 256-byte cycle by one every 977 bytes, so blocks at different offsets do not
    // simply repeat.
    for (qint64 i = 0; i < size; ++i)
        data[i] = char((i * 131 + i / 977) & 0xff);
    return data;
}

} // namespace testenv
