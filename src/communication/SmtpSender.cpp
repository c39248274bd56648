/*
 * Sends mail over SMTP through libcurl. SmtpSender::send checks the settings and the message. It
 * then opens a CurlSession, which sets up one easy handle from the settings, lets MimeWriter
 * produce the bytes, and uses onRead to feed those bytes to libcurl while perform() runs the whole
 * exchange. During the run, onDebug collects every line the server sends into the session's
 * Conversation. When perform() fails, describe() combines the curl code with the last refusal that
 * lastRefusal() finds and builds the message shown to the user. testConnection runs the same
 * session with a NOOP command in place of a message.
 */
#include "communication/SmtpSender.h"

#include "communication/MimeWriter.h"

#include <curl/curl.h>

#include <QStringList>

#include <cstring>
#include <mutex>

namespace
{

void initialiseCurlOnce()
{
    static std::once_flag once;
    // curl_global_init must run once per process before handles are made; call_once makes the
    // first SmtpSender constructed do it, even with several threads.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What the server said, line by line, so a refusal reaches the user in its words.
struct Conversation {
    QStringList serverLines;
    QByteArray upload;
    // Bytes of upload already handed to libcurl by onRead.
    qsizetype uploaded = 0;
};

int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    // Only incoming header data carries the server's replies. One chunk can hold several CR LF
    // lines: splitting on LF and trimming removes the CR, and blank pieces are dropped. The
    // callback must return 0.
    if (type == CURLINFO_HEADER_IN) {
        auto* conversation = static_cast<Conversation*>(user);
        for (const QByteArray& line : QByteArray(data, qsizetype(size)).split('\n')) {
            const QString text = QString::fromUtf8(line).trimmed();
            if (!text.isEmpty())
                conversation->serverLines << text;
        }
    }
    return 0;
}

size_t onRead(char* buffer, size_t size, size_t count, void* user)
{
    auto* conversation = static_cast<Conversation*>(user);
    const qsizetype left = conversation->upload.size() - conversation->uploaded;
    // Hands over at most one buffer's worth. For a 100000-byte message and a 65536-byte buffer,
    // the calls return 65536, then 34464, then 0, and 0 tells libcurl the upload is complete.
    const qsizetype take = std::min<qsizetype>(left, qsizetype(size * count));
    std::memcpy(buffer, conversation->upload.constData() + conversation->uploaded, size_t(take));
    conversation->uploaded += take;
    return size_t(take);
}

size_t onWrite(char*, size_t size, size_t count, void*)
{
    // The server's reply data is discarded, but the full count must be returned, because a smaller
    // count makes libcurl abort the transfer.
    return size * count;
}

bool isRefusal(const QString& line)
{
    // A refusal is a reply line whose code is 4xx or 5xx, for example "421 ..." or "550-...".
    return line.size() >= 3 && (line.at(0) == u'4' || line.at(0) == u'5') && line.at(1).isDigit() &&
           line.at(2).isDigit();
}

// The server's last refusal, all its lines ("550 5.1.1 <x@y>: Recipient
// address rejected"): after it libcurl still says QUIT, so the last reply is
// the farewell. Empty when the server refused nothing.
QString lastRefusal(const QStringList& lines)
{
    // Searches backwards, so a later refusal wins over an earlier one.
    qsizetype last = lines.size() - 1;
    while (last >= 0 && !isRefusal(lines.at(last)))
        --last;
    if (last < 0)
        return {};
    const QString code = lines.at(last).left(3);
    qsizetype first = last;
    // The lines of one reply share its code; all but the last have "-" after it.
    while (first > 0 && lines.at(first - 1).startsWith(code + u'-'))
        --first;
    // For the lines "550-5.1.1 bad", "550 5.1.1 rejected", "221 Bye", last is 1, first steps back
    // to 0, and both 550 lines are joined.
    return lines.mid(first, last - first + 1).join(QChar(u'\n'));
}

class CurlSession
{
public:
    // When curl_easy_init fails, curl_ stays null, no option is set, and perform() reports the
    // failure.
    CurlSession(const MailSettings& settings, const QString& password)
        : settings_(settings), curl_(curl_easy_init())
    {
        errorBuffer_[0] = '\0';
        if (!curl_)
            return;
        const QString scheme = settings.security == MailSecurity::Tls ? QStringLiteral("smtps")
                                                                      : QStringLiteral("smtp");
        url_ = QStringLiteral("%1://%2:%3")
                   .arg(scheme, settings.server.trimmed())
                   .arg(settings.port)
                   .toUtf8();
        set(CURLOPT_URL, url_.constData());
        // With StartTls the plain connection must be upgraded; CURLUSESSL_ALL fails the run with
        // CURLE_USE_SSL_FAILED when the server does not offer it, and describe() reports that
        // case.
        if (settings.security == MailSecurity::StartTls)
            curl_easy_setopt(curl_, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        if (!settings.certificateFile.isEmpty()) {
            // The byte arrays are members so that the pointers passed to libcurl live as long as
            // the session.
            caFile_ = settings.certificateFile.toLocal8Bit();
            set(CURLOPT_CAINFO, caFile_.constData());
        }
        // Login is attempted only when a user name is set; otherwise the password is ignored.
        if (!settings.userName.trimmed().isEmpty()) {
            user_ = settings.userName.trimmed().toUtf8();
            password_ = password.toUtf8();
            set(CURLOPT_USERNAME, user_.constData());
            set(CURLOPT_PASSWORD, password_.constData());
        }
        const long timeout = settings.timeoutSeconds;
        curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, timeout);
        curl_easy_setopt(curl_, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout);
        // A slow upload of a large attachment still ends: a few timeouts in all.
        curl_easy_setopt(curl_, CURLOPT_TIMEOUT, timeout * 4);
        // Keeps libcurl from using signals for its timeouts, because sends run outside the event
        // loop thread.
        curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, errorBuffer_);
        // libcurl calls the debug function only in verbose mode, so this setting is what fills
        // serverLines.
        curl_easy_setopt(curl_, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(curl_, CURLOPT_DEBUGFUNCTION, onDebug);
        curl_easy_setopt(curl_, CURLOPT_DEBUGDATA, &conversation_);
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, onWrite);
    }
    ~CurlSession()
    {
        if (recipients_)
            curl_slist_free_all(recipients_);
        if (curl_)
            curl_easy_cleanup(curl_);
    }
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    CURL* handle() const { return curl_; }
    Conversation& conversation() { return conversation_; }

    void set(CURLoption option, const char* value) { curl_easy_setopt(curl_, option, value); }
    void addRecipient(const QByteArray& address)
    {
        // curl_slist_append returns the list's head, which is set on the handle again so the
        // handle sees the whole current list.
        recipients_ = curl_slist_append(recipients_, address.constData());
        curl_easy_setopt(curl_, CURLOPT_MAIL_RCPT, recipients_);
    }

    Done perform()
    {
        if (!curl_)
            return Done::failure(QStringLiteral("The mail library could not be started."));
        const CURLcode code = curl_easy_perform(curl_);
        if (code == CURLE_OK)
            return Done::success();
        return Done::failure(describe(code));
    }

private:
    // The order of checks matters: a timeout first, then login and STARTTLS failures, then any
    // server refusal, and only then libcurl's own text.
    QString describe(CURLcode code) const
    {
        const QString where =
            QStringLiteral("%1:%2").arg(settings_.server.trimmed()).arg(settings_.port);
        const QString reply = lastRefusal(conversation_.serverLines);
        if (code == CURLE_OPERATION_TIMEDOUT)
            return QStringLiteral("The mail server %1 did not answer within %2 seconds.")
                .arg(where)
                .arg(settings_.timeoutSeconds);
        if (code == CURLE_LOGIN_DENIED || code == CURLE_AUTH_ERROR)
            return QStringLiteral("The mail server %1 refused the login:\n%2")
                .arg(where, !reply.isEmpty() ? reply : detail(code));
        if (code == CURLE_USE_SSL_FAILED)
            return QStringLiteral("The mail server %1 does not offer STARTTLS:\n%2")
                .arg(where, !reply.isEmpty() ? reply : detail(code));
        if (!reply.isEmpty())
            return QStringLiteral("The mail server %1 refused the message:\n%2").arg(where, reply);
        return QStringLiteral("The message could not be sent through %1:\n%2")
            .arg(where, detail(code));
    }

    QString detail(CURLcode code) const
    {
        // libcurl writes its detailed message into errorBuffer_; the constructor empties it first,
        // so curl_easy_strerror's generic text is used when it is empty.
        const QString text = QString::fromUtf8(errorBuffer_).trimmed();
        return text.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : text;
    }

    // A reference to SmtpSender's settings, which outlive each session because a session lives
    // only inside one call.
    const MailSettings& settings_;
    CURL* curl_ = nullptr;
    curl_slist* recipients_ = nullptr;
    Conversation conversation_;
    QByteArray url_;
    QByteArray caFile_;
    QByteArray user_;
    QByteArray password_;
    // libcurl requires a buffer of at least CURL_ERROR_SIZE bytes.
    char errorBuffer_[CURL_ERROR_SIZE];
};

} // namespace

SmtpSender::SmtpSender(MailSettings settings, QString password)
    : settings_(std::move(settings)), password_(std::move(password))
{
    initialiseCurlOnce();
}

Done SmtpSender::send(const MailMessage& message, const QDateTime& date)
{
    // Settings and message are checked before any connection is made, so these failures cost no
    // network time.
    if (!settings_.isSet())
        return Done::failure(QStringLiteral(
            "No mail server is set: fill in the E-mail page under Tools, Preferences first."));
    if (Done checked = message.check(); !checked)
        return checked;
    CurlSession session(settings_, password_);
    // The envelope addresses go to libcurl in angle brackets.
    const QByteArray from = '<' + message.from.address.toLatin1() + '>';
    session.set(CURLOPT_MAIL_FROM, from.constData());
    session.addRecipient('<' + message.to.address.toLatin1() + '>');
    // The whole message is built in memory before the connection, so its size can be given with
    // INFILESIZE_LARGE.
    session.conversation().upload = MimeWriter::write(message, date);
    curl_easy_setopt(session.handle(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(session.handle(), CURLOPT_READFUNCTION, onRead);
    curl_easy_setopt(session.handle(), CURLOPT_READDATA, &session.conversation());
    curl_easy_setopt(session.handle(), CURLOPT_INFILESIZE_LARGE,
                     curl_off_t(session.conversation().upload.size()));
    return session.perform();
}

Done SmtpSender::testConnection()
{
    if (!settings_.isSet())
        return Done::failure(QStringLiteral("Enter the mail server's name first."));
    CurlSession session(settings_, password_);
    // Without recipients and upload libcurl greets, protects, logs in, sends
    // this one command and leaves: the whole way of a send but the message.
    session.set(CURLOPT_CUSTOMREQUEST, "NOOP");
    return session.perform();
}
