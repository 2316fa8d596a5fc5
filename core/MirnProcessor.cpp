#include "MirnProcessor.h"

#include "ParameterLayout.h"

#include <cmath>

namespace
{
int readInt (const std::atomic<float>* value) noexcept { return (int) value->load (std::memory_order_relaxed); }
} // namespace

MirnProcessor::MirnProcessor (EditorFactory factory)
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameters (*this, nullptr, "AmbersolMirn", mirn::createParameterLayout()),
      harmony (parameters),
      sequence (parameters),
      editorFactory (std::move (factory))
{
    const auto& table = mirn::soundParameters();
    for (int i = 0; i < mirn::numSoundParameters; ++i)
    {
        rawSoundValues[(size_t) i] = parameters.getRawParameterValue (table[(size_t) i].id);
        jassert (rawSoundValues[(size_t) i] != nullptr);
    }
    echoSyncValue = parameters.getRawParameterValue ("echoSync");
    seqClockValue = parameters.getRawParameterValue ("seqClock");
    seqTempoValue = parameters.getRawParameterValue ("seqTempo");

    loadFactorySound (0);
}

MirnProcessor::~MirnProcessor() = default;

//==============================================================================
const juce::String MirnProcessor::getName() const { return "Wendral KX12 II"; }

void MirnProcessor::prepareToPlay (double rate, int)
{
    sampleRate = rate;
    chordScheduler.clear();
    sequence.resetPlayback();
    engine.prepare (rate, takeSnapshot(), trimDb.load());
    keyboardState.reset();
    padKeyboardState.reset();
    clearKeyCounters();
    heldNotesMask[0].store (0);
    heldNotesMask[1].store (0);
    keyboardInput.clear();
    padInput.clear();
    keyboardEvents.ensureSize (4096);
    padEvents.ensureSize (4096);
    sequencerEvents.ensureSize (32768);
    peakLevels[0].store (0.0f);
    peakLevels[1].store (0.0f);
    activeVoices.store (0);
}

void MirnProcessor::releaseResources() {}

void MirnProcessor::reset()
{
    engine.reset();
    chordScheduler.clear();
    sequence.resetPlayback();
    keyboardState.reset();
    padKeyboardState.reset();
    clearKeyCounters();
    heldNotesMask[0].store (0);
    heldNotesMask[1].store (0);
    peakLevels[0].store (0.0f);
    peakLevels[1].store (0.0f);
    activeVoices.store (0);
}

double MirnProcessor::getTailLengthSeconds() const
{
    const int sync = readInt (echoSyncValue);
    if (sync == 0)
        return 150.0;
    return std::max (150.0, 0.075 * mirn::syncedEchoTime (sync, currentBpm.load()));
}

bool MirnProcessor::acceptsMidi() const { return true; }
bool MirnProcessor::producesMidi() const { return false; }
bool MirnProcessor::supportsMPE() const { return false; }
bool MirnProcessor::isMidiEffect() const { return false; }

juce::AudioProcessorEditor* MirnProcessor::createEditor()
{
    if (editorFactory)
        return editorFactory (*this);
    return new juce::GenericAudioProcessorEditor (*this);
}
bool MirnProcessor::hasEditor() const { return true; }

int MirnProcessor::getNumPrograms() { return 1; }
int MirnProcessor::getCurrentProgram() { return 0; }
void MirnProcessor::setCurrentProgram (int) {}
const juce::String MirnProcessor::getProgramName (int) { return "Session"; }
void MirnProcessor::changeProgramName (int, const juce::String&) {}

bool MirnProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    if (layouts.getMainInputChannelSet().size() != 0)
        return false;
    const auto out = layouts.getMainOutputChannelSet();
    return out == juce::AudioChannelSet::stereo() || out == juce::AudioChannelSet::mono();
}

//==============================================================================
juce::String MirnProcessor::currentSoundName() const
{
    const juce::ScopedLock lock (soundLock);
    return soundName;
}

void MirnProcessor::setSoundIdentity (const juce::String& name, int factory, float trim)
{
    const juce::ScopedLock lock (soundLock);
    soundName = name;
    factoryIndex.store (factory);
    trimDb.store (trim);
    soundSerial.fetch_add (1);
}

void MirnProcessor::soundValues (float (&values)[mirn::numSoundParameters]) const
{
    for (int i = 0; i < mirn::numSoundParameters; ++i)
        values[i] = rawSoundValues[(size_t) i]->load();
}

mirn::ParameterSnapshot MirnProcessor::takeSnapshot() const noexcept
{
    mirn::ParameterSnapshot snapshot;
    for (int i = 0; i < mirn::numSoundParameters; ++i)
        snapshot[i] = rawSoundValues[(size_t) i]->load (std::memory_order_relaxed);
    return snapshot;
}

void MirnProcessor::clearKeyCounters() noexcept
{
    for (auto& channel : keyCounters)
        for (auto& slot : channel)
            slot = {};
}

//==============================================================================
void MirnProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    juce::ScopedNoDenormals noDenormals;
    buffer.clear();

    const int n = buffer.getNumSamples();
    if (buffer.getNumChannels() == 0 || n == 0)
    {
        // Nothing to render, but the host's events still count: a note-off
        // lost here would hold its voice for ever.
        for (const auto metadata : midi)
            if (metadata.numBytes <= 3)
                dispatch (metadata.getMessage(), 0);
        midi.clear();
        return;
    }

    // Keys played on screen join the host stream; pad buttons are a stream of their own.
    keyboardEvents.clear();
    keyboardInput.drainInto (keyboardEvents);
    padEvents.clear();
    padInput.drainInto (padEvents);

    const int clock = readInt (seqClockValue);
    const int sync = readInt (echoSyncValue);
    juce::AudioPlayHead::PositionInfo position;
    bool havePosition = false;
    if (clock == mirn::Sequence::clockHost || (sync != 0 && clock == mirn::Sequence::clockOff))
    {
        if (auto* head = getPlayHead())
        {
            if (const auto info = head->getPosition())
            {
                position = *info;
                havePosition = true;
            }
        }
    }

    sequence.renderBlock (sequencerEvents, n, sampleRate, havePosition ? &position : nullptr);

    auto snapshot = takeSnapshot();
    if (sync != 0)
    {
        const double internalTempo = (double) seqTempoValue->load (std::memory_order_relaxed);
        double tempo = internalTempo;
        if (havePosition)
            if (const auto bpm = position.getBpm())
                tempo = *bpm;
        if (! std::isfinite (tempo) || tempo <= 0.0)
            tempo = internalTempo;
        currentBpm.store (tempo, std::memory_order_relaxed);
        snapshot[mirn::param::echoTime] = (float) mirn::syncedEchoTime (sync, tempo);
    }
    engine.setParameters (snapshot, trimDb.load (std::memory_order_relaxed));

    // Merge the streams by sample position. The host's MIDI and the on-screen
    // keyboard form source 0, the pads source 1, the sequencer source 2; at
    // equal positions the streams are taken in this order.
    constexpr int numStreams = 4;
    static constexpr int sourceOfStream[numStreams] = { 0, 0, 1, 2 };
    juce::MidiBufferIterator next[numStreams] = { midi.cbegin(), keyboardEvents.cbegin(), padEvents.cbegin(),
                                                  sequencerEvents.cbegin() };
    const juce::MidiBufferIterator end[numStreams] = { midi.cend(), keyboardEvents.cend(), padEvents.cend(),
                                                       sequencerEvents.cend() };
    int rendered = 0;

    for (;;)
    {
        int stream = -1;
        int bestPosition = 0;
        for (int s = 0; s < numStreams; ++s)
        {
            if (next[s] == end[s])
                continue;
            const int p = (*next[s]).samplePosition;
            if (stream < 0 || p < bestPosition)
            {
                stream = s;
                bestPosition = p;
            }
        }
        if (stream < 0)
            break;

        const auto metadata = *next[stream];
        ++next[stream];
        if (metadata.numBytes > 3)
            continue;

        renderUpTo (buffer, rendered, juce::jlimit (0, n, bestPosition));
        dispatch (metadata.getMessage(), sourceOfStream[stream]);
    }

    renderUpTo (buffer, rendered, n);

    const auto held = engine.heldNotes();
    heldNotesMask[0].exchange (held.words[0]);
    heldNotesMask[1].exchange (held.words[1]);

    midi.clear();
    activeVoices.store (engine.activeVoiceCount(), std::memory_order_relaxed);
    publishMeters (buffer);
}

void MirnProcessor::renderUpTo (juce::AudioBuffer<float>& buffer, int& rendered, int position)
{
    auto noteOn = [this] (int channel, int note, float velocity, int keySlot, uint64_t serial)
    { engine.noteOn (channel, note, velocity, keySlot, serial); };

    while (rendered < position)
    {
        int stop = position;
        const int64_t due = chordScheduler.nextDueTime();
        if (due >= 0)
        {
            const int64_t untilDue = due - chordScheduler.sampleClock();
            if (untilDue < (int64_t) (position - rendered))
                stop = rendered + (int) std::max<int64_t> (untilDue, 0);
        }

        if (stop > rendered)
        {
            renderInto (buffer, rendered, stop - rendered);
            chordScheduler.advanceClock (stop - rendered);
            rendered = stop;
        }
        else
        {
            chordScheduler.startDueTones (noteOn);
        }
    }
}

void MirnProcessor::renderInto (juce::AudioBuffer<float>& buffer, int start, int count)
{
    if (buffer.getNumChannels() >= 2)
    {
        engine.render (buffer.getWritePointer (0, start), buffer.getWritePointer (1, start), count);
        return;
    }

    auto* out = buffer.getWritePointer (0, start);
    while (count > 0)
    {
        const int piece = std::min (count, maxScratch);
        engine.render (scratchLeft, scratchRight, piece);
        for (int i = 0; i < piece; ++i)
            out[i] = (scratchLeft[i] + scratchRight[i]) * 0.5f;
        out += piece;
        count -= piece;
    }
}

void MirnProcessor::dispatch (const juce::MidiMessage& message, int source)
{
    const int midiChannel = message.getChannel();
    if (midiChannel < 1 || midiChannel > 16)
        return;
    const int c = midiChannel - 1;

    if (message.isNoteOn() || message.isNoteOff())
    {
        static constexpr int slotOffsets[3] = { 0, padSlotOffset, sequencerSlotOffset };
        const int note = message.getNoteNumber();
        const int slot = note + slotOffsets[source];
        if (slot >= numKeySlots)
            return;
        auto& counter = keyCounters[(size_t) c][(size_t) slot];

        if (message.isNoteOn())
        {
            const int velocity = message.getVelocity();
            if (source == 0)
                sequence.recordKey (note, velocity);

            const uint64_t serial = ++counter.onCount;
            const auto notes = harmony.notesForKey (note, source == 1 ? note : -1);
            const float gain = message.getFloatVelocity();

            if (notes.count() == 1)
            {
                engine.noteOn (c, notes.lowest(), gain, slot, serial);
            }
            else
            {
                float gaps[7];
                harmony.chordGaps (gaps);
                chordScheduler.schedule (notes, c, slot, serial, gain, gaps, sampleRate,
                                         [this] (int ch, int n, float v, int k, uint64_t s)
                                         { engine.noteOn (ch, n, v, k, s); });
            }
        }
        else if (counter.offCount < counter.onCount)
        {
            const uint64_t serial = ++counter.offCount;
            chordScheduler.cancel (c, slot, serial);
            engine.noteOff (c, slot, serial);
        }
        return;
    }

    if (message.isController())
    {
        const int number = message.getControllerNumber();
        engine.controller (c, number, message.getControllerValue());
        if (number == 120 || number == 123)
        {
            for (auto& slot : keyCounters[(size_t) c])
                slot = {};
            chordScheduler.cancelChannel (c);
        }
        return;
    }

    if (message.isPitchWheel())
        engine.pitchBend (c, message.getPitchWheelValue());
    else if (message.isChannelPressure())
        engine.channelPressure (c, (float) message.getChannelPressureValue() / 127.0f);
}

void MirnProcessor::publishMeters (const juce::AudioBuffer<float>& buffer)
{
    const int last = buffer.getNumChannels() - 1;
    for (int i = 0; i < 2; ++i)
    {
        const int channel = std::min (i, last);
        const float level = buffer.hasBeenCleared() ? 0.0f : buffer.getMagnitude (channel, 0, buffer.getNumSamples());
        float stored = peakLevels[i].load (std::memory_order_relaxed);
        while (level > stored && ! peakLevels[i].compare_exchange_weak (stored, level))
        {
        }
    }
}
