/*
 * Connects the host to the synthesiser: it turns parameters, tempo and note events into audio, and
 * publishes meters and held notes for other threads. In each block the sequencer first writes its
 * events, then a parameter snapshot goes to the engine, and then the router plays the merged event
 * streams. The note callbacks and render() pass the work on to the engine, with the output pointer
 * naming the buffer for just that call. State shared between threads is held in atomics, except
 * the sound name, which has a lock.
 */
#include "MirnProcessor.h"

#include "ParameterLayout.h"

#include <cmath>

// Members are initialised in the order the class declares them, so parameters must be declared
// ahead of harmony, sequence, sound and echoSyncValue, which are built from it.
MirnProcessor::MirnProcessor (EditorFactory factory)
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameters (*this, nullptr, "AmbersolMirn", mirn::createParameterLayout()),
      harmony (parameters),
      sequence (parameters),
      sound (parameters, [] (int i) { return mirn::soundParameters()[(size_t) i].id; }),
      echoSyncValue (parameters.getRawParameterValue ("echoSync")),
      editorFactory (std::move (factory))
{
    jassert (echoSyncValue != nullptr);
    loadFactorySound (0);
}

MirnProcessor::~MirnProcessor() = default;

//==============================================================================
const juce::String MirnProcessor::getName() const { return "Wendral KX12 II"; }

void MirnProcessor::prepareToPlay (double rate, int)
{
    sampleRate = rate;
    router.setSampleRate (rate);
    // The engine starts from the current values and trim, so the first block does not begin from
    // stale settings.
    engine.prepare (rate, takeSnapshot(), trimDb.load());
    resetPlayState();
    keyboardInput.clear();
    padInput.clear();
    // Reserving the event space here lets the audio callback fill these buffers without
    // allocating, as long as the events fit.
    keyboardEvents.ensureSize (keyboardEventBytes);
    padEvents.ensureSize (keyboardEventBytes);
    sequencerEvents.ensureSize (sequencerEventBytes);
}

void MirnProcessor::releaseResources() {}

void MirnProcessor::reset()
{
    engine.reset();
    resetPlayState();
}

// Shared by prepareToPlay() and reset(), so notes, playback position and published displays return
// to rest together.
void MirnProcessor::resetPlayState()
{
    router.reset();
    sequence.resetPlayback();
    keyboardState.reset();
    padKeyboardState.reset();
    heldNotesMask[0].store (0);
    heldNotesMask[1].store (0);
    peakLevels[0].store (0.0f);
    peakLevels[1].store (0.0f);
    activeVoices.store (0);
}

double MirnProcessor::getTailLengthSeconds() const
{
    const int sync = (int) echoSyncValue->load (std::memory_order_relaxed);
    if (sync == 0)
        return minTailSeconds;
    // The tail grows with the echo time but never drops below the minimum. The tempo is the one
    // processBlock() last stored while the echo was synchronised.
    return std::max (minTailSeconds, mirn::Engine::echoTailSecondsPerMs * mirn::syncedEchoTime (sync, currentBpm.load()));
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
    // The lock guards the string, which cannot be copied while another thread assigns it. The
    // serial goes up last, and also when the same sound is loaded again.
    const juce::ScopedLock lock (soundLock);
    soundName = name;
    factoryIndex.store (factory);
    trimDb.store (trim);
    soundSerial.fetch_add (1);
}

void MirnProcessor::soundValues (float (&values)[mirn::numSoundParameters]) const
{
    for (int i = 0; i < mirn::numSoundParameters; ++i)
        values[i] = sound.read (i);
}

mirn::ParameterSnapshot MirnProcessor::takeSnapshot() const noexcept
{
    mirn::ParameterSnapshot snapshot;
    for (int i = 0; i < mirn::numSoundParameters; ++i)
        snapshot[i] = sound.read (i);
    return snapshot;
}

//==============================================================================
void MirnProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    using Source = mirn::NoteRouter::Source;

    juce::ScopedNoDenormals noDenormals;
    buffer.clear();

    const int n = buffer.getNumSamples();
    if (buffer.getNumChannels() == 0 || n == 0)
    {
        // Nothing to render, but the host's events still count: a note-off
        // lost here would hold its voice for ever.
        for (const auto metadata : midi)
            if (metadata.numBytes <= 3)
                router.dispatch (metadata.getMessage(), Source::host);
        midi.clear();
        return;
    }

    // Keys played on screen join the host stream; pad buttons are a stream of their own.
    keyboardEvents.clear();
    // Draining comes after clearing, so each on-screen event is played in one block only.
    keyboardInput.drainInto (keyboardEvents);
    padEvents.clear();
    padInput.drainInto (padEvents);

    const int clock = (int) sequence.readSetting (mirn::Sequence::clockSetting);
    const int sync = (int) echoSyncValue->load (std::memory_order_relaxed);
    const auto position = hostPosition (clock, sync);

    sequence.renderBlock (sequencerEvents, n, sampleRate, position ? &*position : nullptr);

    auto snapshot = takeSnapshot();
    if (sync != 0)
    {
        const double internalTempo = (double) sequence.readSetting (mirn::Sequence::tempoSetting);
        double tempo = internalTempo;
        if (position)
            if (const auto bpm = position->getBpm())
                tempo = *bpm;
        // A host may report a tempo of zero or a non-finite one, which the division in
        // syncedEchoTime() cannot take.
        if (! std::isfinite (tempo) || tempo <= 0.0)
            tempo = internalTempo;
        currentBpm.store (tempo, std::memory_order_relaxed);
        // Only the snapshot changes. The echoTime parameter keeps its own value, which applies
        // again once the echo is set to Free.
        snapshot[mirn::param::echoTime] = (float) mirn::syncedEchoTime (sync, tempo);
    }
    engine.setParameters (snapshot, trimDb.load (std::memory_order_relaxed));

    // render() writes through this pointer, so it must be set before playBlock() and is cleared
    // afterwards so that no later call can reach a buffer the host has taken back.
    output = &buffer;
    router.playBlock ({ { &midi, Source::host },
                        { &keyboardEvents, Source::host },
                        { &padEvents, Source::pad },
                        { &sequencerEvents, Source::sequencer } },
                      n);
    output = nullptr;

    const auto held = engine.heldNotes();
    heldNotesMask[0].exchange (held.words[0]);
    heldNotesMask[1].exchange (held.words[1]);

    midi.clear();
    activeVoices.store (engine.activeVoiceCount(), std::memory_order_relaxed);
    publishMeters (buffer);
}

// The host's position, fetched only when the sequencer follows the host or
// the echo follows a tempo that the sequencer does not give.
std::optional<juce::AudioPlayHead::PositionInfo> MirnProcessor::hostPosition (int clock, int sync) const
{
    if (clock == mirn::Sequence::clockHost || (sync != 0 && clock == mirn::Sequence::clockOff))
        if (auto* head = getPlayHead())
            if (const auto info = head->getPosition())
                return *info;
    return std::nullopt;
}

void MirnProcessor::publishMeters (const juce::AudioBuffer<float>& buffer)
{
    // On a mono bus last is 0, so both meters read channel 0.
    const int last = buffer.getNumChannels() - 1;
    for (int i = 0; i < 2; ++i)
    {
        const int channel = std::min (i, last);
        const float level = buffer.hasBeenCleared() ? 0.0f : buffer.getMagnitude (channel, 0, buffer.getNumSamples());
        float stored = peakLevels[i].load (std::memory_order_relaxed);
        // Keeps the highest peak until someone resets it. If another thread changes the value in
        // between, the failed exchange reloads stored and the comparison runs again.
        while (level > stored && ! peakLevels[i].compare_exchange_weak (stored, level))
        {
        }
    }
}

//==============================================================================
void MirnProcessor::noteOn (int channel, int note, float velocity, int keySlot, uint64_t serial)
{
    engine.noteOn (channel, note, velocity, keySlot, serial);
}

void MirnProcessor::noteOff (int channel, int keySlot, uint64_t serial) { engine.noteOff (channel, keySlot, serial); }
void MirnProcessor::controller (int channel, int number, int value) { engine.controller (channel, number, value); }
void MirnProcessor::pitchBend (int channel, int value) { engine.pitchBend (channel, value); }
void MirnProcessor::channelPressure (int channel, float pressure) { engine.channelPressure (channel, pressure); }
void MirnProcessor::recordKey (int note, int velocity) { sequence.recordKey (note, velocity); }

// Straight into channels 0 and 1 of a stereo bus; a mono bus gets the two
// rendered in pieces and mixed down.
void MirnProcessor::render (int start, int count)
{
    jassert (output != nullptr);
    auto& buffer = *output;
    if (buffer.getNumChannels() >= 2)
    {
        engine.render (buffer.getWritePointer (0, start), buffer.getWritePointer (1, start), count);
        return;
    }

    auto* out = buffer.getWritePointer (0, start);
    while (count > 0)
    {
        // A host block may be longer than the scratch buffers, so it is rendered in pieces of at
        // most maxScratch samples.
        const int piece = std::min (count, maxScratch);
        engine.render (scratchLeft, scratchRight, piece);
        // Averaging keeps the mix within the range of its two inputs: 0.8 and 0.4 give 0.6.
        for (int i = 0; i < piece; ++i)
            out[i] = (scratchLeft[i] + scratchRight[i]) * 0.5f;
        out += piece;
        count -= piece;
    }
}
