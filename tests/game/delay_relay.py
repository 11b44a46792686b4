#!/usr/bin/env python3
"""A TCP relay that holds every piece of data for a while in each direction, and
now and then far longer: the network of a distant player, for a kernel that has
no netem. A segment that a real network loses comes again once TCP's
retransmission timer (at least 200 ms) runs out, and holds up everything behind
it; the relay does the same to about `--loss` of the pieces it carries.

Usage: delay_relay.py LISTEN_PORT TARGET_PORT [--delay MS] [--loss FRACTION] [--seed N]
Prints "relay ready" once it listens on 127.0.0.1.
"""
import argparse
import asyncio
import random

RETRANSMIT_MS = 200


async def pump(reader, writer, delay, loss, rng):
    """Copies reader to writer, each piece due `delay` ms after it came, in order."""
    loop = asyncio.get_running_loop()
    queue = asyncio.Queue()

    async def deliver():
        while True:
            due, data = await queue.get()
            if data is None:
                break
            wait = due - loop.time()
            if wait > 0:
                await asyncio.sleep(wait)
            writer.write(data)
            await writer.drain()
        writer.close()

    sender = asyncio.create_task(deliver())
    last_due = 0.0
    try:
        while data := await reader.read(65536):
            held = delay + (RETRANSMIT_MS if rng.random() < loss else 0)
            last_due = max(last_due, loop.time() + held / 1000)
            queue.put_nowait((last_due, data))
    except ConnectionError:
        pass
    queue.put_nowait((last_due, None))
    try:
        await sender
    except ConnectionError:
        pass


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("listen", type=int)
    parser.add_argument("target", type=int)
    parser.add_argument("--delay", type=float, default=150)
    parser.add_argument("--loss", type=float, default=0.05)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)

    async def serve(client_reader, client_writer):
        try:
            broker_reader, broker_writer = await asyncio.open_connection("127.0.0.1", args.target)
        except OSError:
            client_writer.close()
            return
        await asyncio.gather(
            pump(client_reader, broker_writer, args.delay, args.loss, rng),
            pump(broker_reader, client_writer, args.delay, args.loss, rng),
        )

    server = await asyncio.start_server(serve, "127.0.0.1", args.listen)
    print("relay ready", flush=True)
    async with server:
        await server.serve_forever()


if __name__ == "__main__":
    asyncio.run(main())
