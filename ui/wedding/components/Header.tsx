// The header: the brand, the switches to the other workspaces, and open, save and export.
import { ArrowLeft, Download, FolderOpen, Save } from 'lucide-react';
import { exportButtonText } from '../../shell/exportAction';

interface Props {
  busy: boolean;
  onDecoration(): void;
  onIdentity(): void;
  onOpen(): void;
  onSave(): void;
  onExport(): void;
}

export function Header({ busy, onDecoration, onIdentity, onOpen, onSave, onExport }: Props) {
  return (
    <header className="wedding-header">
      <div className="wedding-brand">
        <span className="wedding-brand-icon">❀</span>
        <div>
          <strong>Faire-part de mariage</strong>
          <small>MADAGASCAR</small>
        </div>
      </div>
      <nav>
        <button type="button" onClick={onDecoration}>
          <ArrowLeft size={15} /> Décoration
        </button>
        <button type="button" onClick={onIdentity}>
          Photos d’identité
        </button>
      </nav>
      <div className="wedding-top-actions">
        <button type="button" onClick={onOpen}>
          <FolderOpen size={16} /> Ouvrir
        </button>
        <button type="button" onClick={onSave}>
          <Save size={16} /> Enregistrer
        </button>
        <button type="button" className="wedding-export" disabled={busy} onClick={onExport}>
          <Download size={16} /> {exportButtonText(busy, 'Exporter')}
        </button>
      </div>
    </header>
  );
}
