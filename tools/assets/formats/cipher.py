"""The page cipher of the game-data database: AES-128 in CBC mode, with a key and an IV for each page."""

import hashlib
import struct

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

PAD = bytes.fromhex("28BF4E5E4E758A4164004E56FFFA01082E2E00B6D0683E802F0CA9FE6453697A")


def _md5(data, rounds=1):
    for _ in range(rounds):
        data = hashlib.md5(data).digest()
    return data


def _rc4(key, data):
    state = list(range(256))
    j = 0
    for i in range(256):
        j = (j + state[i] + key[i % len(key)]) % 256
        state[i], state[j] = state[j], state[i]
    result = bytearray()
    j = 0
    for i, byte in enumerate(data, 1):
        j = (j + state[i]) % 256
        state[i], state[j] = state[j], state[i]
        result.append(byte ^ state[(state[i] + state[j]) % 256])
    return bytes(result)


def file_key(password):
    user = owner = (password.encode() + PAD)[:32]
    seed = _md5(PAD, 51)
    for turn in range(20):
        owner = _rc4(bytes(byte ^ turn for byte in seed), owner)
    return _md5(user + owner, 51)


def page_cipher(key, number):
    seeds = [number + 1]
    for _ in range(4):
        seeds.append(seeds[-1] * 40692 % 2147483399)
    page_key = _md5(key + struct.pack("<I", number) + b"sAlT")
    return Cipher(algorithms.AES(page_key), modes.CBC(_md5(struct.pack("<4I", *seeds[1:]))))


def encrypt(database, password):
    """Encrypts a whole SQLite file. Bytes 16 to 23, which hold the page size, stay readable."""
    key = file_key(password)
    size = int.from_bytes(database[16:18], "big")

    def run(number, data):
        return page_cipher(key, number).encryptor().update(data)

    first = run(1, database[16:size])
    pages = [run(1, database[:16])[:8] + first[:8] + database[16:24] + first[8:]]
    pages += (run(start // size + 1, database[start:start + size]) for start in range(size, len(database), size))
    return b"".join(pages)
