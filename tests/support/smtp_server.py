#!/usr/bin/python3
"""A local SMTP server for the mail tests (aiosmtpd), on 127.0.0.1 at a free port.

Prints "READY <port>" once it listens. Every delivered message is read back
with Python's own e-mail parser and written to OUT/N.json: the envelope, the
decoded From, To and Subject, the text body, the attachments and the raw
message. Options:
  --out DIR              where delivered messages go (required)
  --starttls CERT KEY    offer STARTTLS and require it before MAIL
  --tls CERT KEY         speak TLS from the first byte
  --login USER:PASSWORD  require AUTH (PLAIN or LOGIN) with these credentials
  --refuse ADDRESS       refuse this recipient with a 550 reply
  --silent               accept connections and never say a word
"""
import argparse
import asyncio
import base64
import email
import email.policy
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult


class Handler:
    def __init__(self, out, refused):
        self.out = out
        self.refused = {a.lower() for a in refused}
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() in self.refused:
            return "550 5.1.1 <%s>: Recipient address rejected: User unknown in local recipient table" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        raw = envelope.original_content
        message = email.message_from_bytes(raw, policy=email.policy.default)
        body = message.get_body(preferencelist=("plain",))
        attachments = []
        for part in message.iter_attachments():
            attachments.append({
                "filename": part.get_filename(),
                "content_type": part.get_content_type(),
                "data": base64.b64encode(part.get_payload(decode=True)).decode("ascii"),
            })
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "from": str(message["From"]),
            "to": str(message["To"]),
            "subject": str(message["Subject"]),
            "headers": [[k, str(v)] for k, v in message.items()],
            "body": body.get_content().replace("\r\n", "\n") if body is not None else None,
            "attachments": attachments,
            "raw": raw.decode("latin-1"),
            "login": session.auth_data.login.decode() if session.auth_data is not None and hasattr(session.auth_data, "login") else None,
            "tls": server.transport.get_extra_info("ssl_object") is not None,
        }
        self.count += 1
        path = os.path.join(self.out, "%d.json" % self.count)
        with open(path + ".part", "w") as f:
            json.dump(record, f)
        os.replace(path + ".part", path)
        return "250 2.0.0 Ok: queued as RV%d" % self.count


def tls_context(cert, key):
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    return context


async def silent(reader, writer):
    await asyncio.sleep(3600)


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--starttls", nargs=2)
    parser.add_argument("--tls", nargs=2)
    parser.add_argument("--login")
    parser.add_argument("--refuse", action="append", default=[])
    parser.add_argument("--silent", action="store_true")
    args = parser.parse_args()

    loop = asyncio.get_running_loop()
    if args.silent:
        server = await asyncio.start_server(silent, "127.0.0.1", 0)
    else:
        handler = Handler(args.out, args.refuse)
        kwargs = {"hostname": "ringvale-test", "auth_require_tls": False}
        if args.starttls:
            kwargs["tls_context"] = tls_context(*args.starttls)
            kwargs["require_starttls"] = True
        if args.login:
            user, password = args.login.split(":", 1)

            def authenticator(server, session, envelope, mechanism, auth_data):
                ok = auth_data.login.decode() == user and auth_data.password.decode() == password
                return AuthResult(success=ok, handled=False, auth_data=auth_data if ok else None)

            kwargs["authenticator"] = authenticator
            kwargs["auth_required"] = True
        ssl_context = tls_context(*args.tls) if args.tls else None
        server = await loop.create_server(lambda: SMTP(handler, **kwargs), "127.0.0.1", 0,
                                          ssl=ssl_context)
    port = server.sockets[0].getsockname()[1]
    print("READY %d" % port, flush=True)
    # Ends with its parent: the test closes standard input or kills it.
    await loop.run_in_executor(None, sys.stdin.read)


if __name__ == "__main__":
    asyncio.run(main())
