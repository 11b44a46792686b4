/*
 * Creates, writes and reads invitation codes. create draws the match id and the secret from the
 * system's random source. code packs the TLS flag, the big-endian port, the id, the secret and the
 * host into bytes and appends their unpadded URL-safe Base64 to the prefix. read undoes this and
 * refuses a code whose prefix, length, flag byte, port or host does not hold.
 */
#include "qt/invitation.h"

#include <QRandomGenerator>
#include <QtEndian>

namespace zv::qt {
namespace {

constexpr char kPrefix[] = "zv1";
// 1 + 2 + 8 + 16 = 27 fixed bytes; the host adds up to 253 more.
constexpr int kFixedBytes = 1 + 2 + Invitation::kMatchIdBytes + Invitation::kSecretBytes;
constexpr int kLongestHost = 253;
constexpr auto kBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray random_bytes(int n) {
    QByteArray out(n, '\0');
    // bounded(256) yields 0 to 255, one whole byte for each position.
    for (char& c : out) c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return out;
}

}  // namespace

Invitation Invitation::create(const BrokerAddress& broker) {
    return {broker, random_bytes(kMatchIdBytes), random_bytes(kSecretBytes)};
}

// The bytes: TLS (0 or 1), the port (2 bytes, big-endian), the match id, the
// secret, then the host's name.
QString Invitation::code() const {
    QByteArray bytes;
    bytes.append(static_cast<char>(broker.tls ? 1 : 0));
    const auto port = qToBigEndian(static_cast<quint16>(broker.port));
    bytes.append(reinterpret_cast<const char*>(&port), 2);
    bytes.append(match_id).append(secret).append(broker.host.toUtf8());
    return QString(kPrefix) + QString::fromLatin1(bytes.toBase64(kBase64));
}

std::optional<Invitation> Invitation::read(const QString& code) {
    const QString text = code.trimmed();
    // The length cap is checked on the text, before any decoding.
    if (!text.startsWith(kPrefix) || text.size() > 400) return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(
        text.mid(3).toLatin1(), kBase64 | QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& bytes = *decoded;
    // A size of exactly 27 bytes means an empty host, and it is refused.
    if (!decoded || bytes.size() <= kFixedBytes || bytes.size() > kFixedBytes + kLongestHost ||
        (bytes[0] != 0 && bytes[0] != 1))
        return std::nullopt;
    Invitation i;
    i.broker.tls = bytes[0] == 1;
    i.broker.port = qFromBigEndian<quint16>(bytes.constData() + 1);
    i.match_id = bytes.mid(3, kMatchIdBytes);
    i.secret = bytes.mid(3 + kMatchIdBytes, kSecretBytes);
    i.broker.host = QString::fromUtf8(bytes.mid(kFixedBytes));
    // The host must make a broker address again, as the host's own did.
    if (i.broker.port == 0 || !BrokerAddress::read(i.broker.text())) return std::nullopt;
    return i;
}

}  // namespace zv::qt
