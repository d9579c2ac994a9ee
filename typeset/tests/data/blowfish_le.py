#!/usr/bin/python3
# Enciphers with the Blowfish of pycryptodome, reading each 8-byte block as two little-endian
# words: argv[1] key in hex, argv[2] data in hex (zero-padded to whole blocks); prints hex.
import sys
from Cryptodome.Cipher import Blowfish

key = bytes.fromhex(sys.argv[1])
data = bytes.fromhex(sys.argv[2])
data += b"\0" * (-len(data) % 8)
cipher = Blowfish.new(key, Blowfish.MODE_ECB)
swap = lambda b: b[3::-1] + b[7:3:-1]
print(b"".join(swap(cipher.encrypt(swap(data[i:i + 8]))) for i in range(0, len(data), 8)).hex())
