// The card grid of the frames tab. 404 cards of full-size frame images: a picture is asked for
// only when its card comes near the visible part of the list, and decoded off the main thread.
import { memo, useEffect, useRef, useState } from 'react';
import type { FrameCatalogEntry } from '../../../frames/types';

/** How far beyond the visible part of the list thumbnails start loading. */
const lookAhead = '300px 0px';

let observer: IntersectionObserver | null = null;
const waiting = new Map<Element, () => void>();

function watch(element: Element, onNear: () => void): () => void {
  if (typeof IntersectionObserver !== 'function') {
    onNear();
    return () => {};
  }
  // The list scrolls inside the sidebar; the viewport stands in for it when there is none.
  const root = element.closest('.sidebar');
  if (!observer || observer.root !== root) {
    observer?.disconnect();
    observer = new IntersectionObserver(
      (entries) => {
        for (const entry of entries) {
          if (!entry.isIntersecting) continue;
          const near = waiting.get(entry.target);
          waiting.delete(entry.target);
          observer?.unobserve(entry.target);
          near?.();
        }
      },
      { root, rootMargin: lookAhead },
    );
    for (const el of waiting.keys()) observer.observe(el);
  }
  waiting.set(element, onNear);
  observer.observe(element);
  return () => {
    waiting.delete(element);
    observer?.unobserve(element);
  };
}

/** A thumbnail whose image is set once its card is near the visible part of the list. */
export function LazyThumb({ src, alt = '' }: { src: string; alt?: string }) {
  const ref = useRef<HTMLSpanElement>(null);
  const [near, setNear] = useState(false);
  useEffect(() => {
    if (near || !ref.current) return undefined;
    return watch(ref.current, () => setNear(true));
  }, [near]);
  return (
    <span className="asset-thumb" ref={ref}>
      {near ? <img src={src} alt={alt} decoding="async" /> : null}
    </span>
  );
}

interface Props {
  frames: readonly FrameCatalogEntry[];
  /** The frame shown by the selected layer, if any. */
  selectedFrameId: string | undefined;
  noFrameSelected: boolean;
  onChoose(frameId: string): void;
  onNoFrame(): void;
}

export const FrameCards = memo(function FrameCards({ frames, selectedFrameId, noFrameSelected, onChoose, onNoFrame }: Props) {
  return (
    <div className="asset-grid">
      <button type="button" className={`asset-card no-frame${noFrameSelected ? ' selected' : ''}`} onClick={onNoFrame}>
        <span className="asset-thumb">Sans cadre</span>
        <span>Photo libre</span>
      </button>
      {frames.map((frame) => (
        <FrameCard key={frame.id} frame={frame} selected={frame.id === selectedFrameId} onChoose={onChoose} />
      ))}
    </div>
  );
});

const FrameCard = memo(function FrameCard({
  frame,
  selected,
  onChoose,
}: {
  frame: FrameCatalogEntry;
  selected: boolean;
  onChoose(id: string): void;
}) {
  return (
    <button
      type="button"
      className={`asset-card${selected ? ' selected' : ''}`}
      data-frame={frame.id}
      onClick={() => onChoose(frame.id)}
    >
      <LazyThumb src={frame.src} />
      <span>{frame.title}</span>
      <small>{frame.type}</small>
    </button>
  );
});
