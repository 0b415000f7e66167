"""The link's cipher, as docs/protocol.md describes it."""

WORD = 0xFFFFFFFF


def shift(x):
    return x >> 1 | (x & 0x80000057).bit_count() % 2 << 31


class Generator:
    def __init__(self, start, long_lag, short_lag):
        self.long_lag, self.short_lag = long_lag, short_lag
        self.carry = False
        self.words = []
        word = shift(start & WORD)
        for _ in range(64):
            for _ in range(32):
                word = shift(word)
            self.words.append(word)

    def step(self):
        total = self.words[-self.long_lag] + self.words[-self.short_lag]
        self.words = self.words[1:] + [total & WORD]
        self.carry = total > WORD


def keystream(seed, mask):
    s = seed ^ mask
    generators = [Generator(s, 55, 24),
                  Generator(s >> 1 & 0x55555555 | s << 1 & 0xAAAAAAAA, 57, 7),
                  Generator(~(s >> 4 & 0x0F0F0F0F | s << 4 & 0xF0F0F0F0), 58, 19)]
    while True:
        majority = sum(generator.carry for generator in generators) >= 2
        word = 0
        for generator in generators:
            if generator.carry == majority:
                generator.step()
            word ^= generator.words[-1]
        yield from word.to_bytes(4, "little")


def apply(stream, data):
    return bytes(byte ^ next(stream) for byte in data)
