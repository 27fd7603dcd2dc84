import type { ReactNode } from 'react';

interface Props {
  icon?: ReactNode;
  label: string;
  shown: string;
  min: number;
  max: number;
  step: number;
  value: number;
  onChange: (value: number) => void;
}

/** A label row with the value at the right, then the range. */
export default function Slider({ icon, label, shown, min, max, step, value, onChange }: Props) {
  return (
    <div className="identity-slider">
      <label>
        <span>
          {icon}
          {icon ? ' ' : null}
          {label}
        </span>
        <strong>{shown}</strong>
      </label>
      <input
        type="range"
        aria-label={label}
        min={min}
        max={max}
        step={step}
        value={value}
        onChange={(e) => onChange(Number(e.target.value))}
      />
    </div>
  );
}
