# A tiny synthesiser. Reads one note a line and writes a mono mix in sox's text format.
#
#   start  length  gain  voice  envelope  from-Hz  to-Hz  [wobble-Hz  wobble-depth]
#
# Voices:    sine, wood (a knock), reed (a buzz), air (a band of noise).
# Envelopes: hit (struck, then dying away), swell (in and out).
#
# Whatever rings on past `seconds` wraps round to the start, which closes a loop.

BEGIN { TAU = 8 * atan2(1, 1); total = int(seconds * rate + 0.5); seed = 20011 }

# Not rand(), which differs from one awk to the next.
function noise() {
    seed = (seed * 16807) % 2147483647
    return seed / 1073741823.5 - 1
}

# A state-variable band-pass, scaled to be about as loud at any pitch.
function air(hz,    f) {
    f = 2 * sin(TAU * hz / rate / 2)
    low += f * band
    band += f * (noise() - low - 0.6 * band)
    return band / sqrt(f)
}

function wave(voice, phase, hz, progress) {
    if (voice == "sine") return sin(phase)
    if (voice == "wood") return sin(phase) + (0.5 * sin(2.4 * phase) + 0.25 * sin(3.9 * phase)) * exp(-5 * progress)
    if (voice == "reed") return 0.6 * sin(phase) + 0.5 * sin(2 * phase) + 0.35 * sin(3 * phase) + 0.2 * sin(4 * phase) + 0.1 * sin(5 * phase)
    if (voice == "air") return air(hz)
    unknown(voice)
}

# Both shapes start and end at zero, so no note clicks.
function envelope(shape, time, progress) {
    if (shape == "hit") return (1 - exp(-time / 0.0015)) * exp(-3 * progress) * (1 - progress)
    if (shape == "swell") return sin(TAU / 2 * progress ^ 0.7) ^ 2
    unknown(shape)
}

function unknown(word) {
    print "voices.awk: unknown word '" word "' in: " $0 > "/dev/stderr"
    exit 1
}

NF {
    first = int($1 * rate + 0.5); count = int($2 * rate)
    phase = low = band = 0
    for (i = 0; i < count; i++) {
        progress = i / count
        hz = $6 * ($7 / $6) ^ progress * (1 + $9 * sin(TAU * $8 * i / rate))
        phase += TAU * hz / rate
        mix[(first + i) % total] += $3 * envelope($5, i / rate, progress) * wave($4, phase, hz, progress)
    }
}

END {
    print "; Sample Rate " rate
    print "; Channels 1"
    # Plenty of headroom: the level is set afterwards.
    for (i = 0; i < total; i++) printf "%.6f %.8f\n", i / rate, mix[i] / 8
}
