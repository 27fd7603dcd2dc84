import type { SelectionStyle } from '../../editing/render/selection';

/** The decoration's selection: outline and handles, in page units. */
export const decorationSelectionStyle: SelectionStyle = {
  color: '#7853b4',
  lineWidth: 3,
  dash: [10, 7],
  handleFill: '#fff',
  cornerRadius: 10,
  knobRadius: 12,
  knobOffset: 48,
};

/** What a text item without these fields is drawn with. */
export const textDefaults = {
  color: '#242432',
  size: 56,
  font: 'Georgia, serif',
  /** Line pitch as a multiple of the size. */
  lineHeight: 1.2,
  margin: 12,
} as const;
