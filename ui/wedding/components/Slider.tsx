// A caption over a range input: every step the input reports is handed on (one undo step each).
import type { ReactNode } from 'react';

interface Props {
  caption: ReactNode;
  min: number;
  max: number;
  step?: number;
  value: number;
  onValue(value: number): void;
}

export function Slider({ caption, min, max, step, value, onValue }: Props) {
  return (
    <label>
      <span>{caption}</span>
      <input type="range" min={min} max={max} step={step} value={value} onChange={(e) => onValue(Number(e.target.value))} />
    </label>
  );
}
